// The types of a server's columns that the program reads itself, by the numbers that the server gives them.
#pragma once

namespace qev::engine::server_type {

inline constexpr int boolean = 16, int8 = 20, int2 = 21, int4 = 23, text = 25, oid = 26, float4 = 700, float8 = 701,
                     bpchar = 1042, varchar = 1043, date = 1082, numeric = 1700;

// A whole number, whatever its width.
constexpr bool is_whole(int type) {
    return type == int8 || type == int2 || type == int4 || type == oid;
}

}  // namespace qev::engine::server_type
