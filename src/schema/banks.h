// Banks and their accounts.
#pragma once

#include "platform/tables/table.h"

namespace qev {

struct Dbbanc {
    int bco_cod{};
    Text bco_des{};
    Decimal bcointcard{};
    Text bcobic{};   // the bank's international code
    Text bcoempr{};  // the company's code at the bank
    int bcoconv{};   // agreement number
};
extern const Table<Dbbanc> dbbanc;
inline constexpr Tag<Dbbanc> BANC{"BANC"};  // key: bco_cod

struct Bctas {
    int bco_cod{};
    Text bctanro{};
    Text bctatipo{};
    Text bctadesc{};
};
extern const Table<Bctas> bctas;
inline constexpr Tag<Bctas> BCTA{"BCTA"};  // key: bco_cod, bctanro

}  // namespace qev
