// The arithmetic of heading codes, and the chart in memory.
//
// The nine digits of a code are chapter 1, sub-chapter 1, heading 2, sub-heading 2 and account 3.
#pragma once

#include <array>
#include <map>

#include "schema/chart.h"

namespace qev {

class Database;

inline constexpr const char* heading_mask = "9,9,99,99,999";
inline constexpr const char* posting_code_mask = "9999.99";

enum class HeadingLevel { chapter = 1, sub_chapter, heading, sub_heading, account };

inline constexpr std::array heading_levels{HeadingLevel::chapter, HeadingLevel::sub_chapter, HeadingLevel::heading,
                                           HeadingLevel::sub_heading, HeadingLevel::account};

// How many codes a heading of this level spans, its own included.
constexpr int span_of(HeadingLevel level) {
    constexpr std::array spans{100'000'000, 10'000'000, 100'000, 1'000, 1};
    return spans[static_cast<std::size_t>(level) - 1];
}

// The code with the digits below `level` set to zero.
constexpr int ancestor_at(int heading, HeadingLevel level) {
    return heading - heading % span_of(level);
}

// The highest level whose digits are the whole code.
constexpr HeadingLevel level_of(int heading) {
    for (const HeadingLevel level : heading_levels)
        if (ancestor_at(heading, level) == heading) return level;
    return HeadingLevel::account;
}

// A posting code with its heading. When the heading has no row, all of it but `cod_rubro` is blank.
struct Account : Rubros {
    Decimal cod_imputa{};
};

// Every posting code, read in one go: for loops that would otherwise look up each line's account.
std::map<Decimal, Account> load_accounts(Database& db);
// Every heading, by code.
std::map<int, Rubros> load_headings(Database& db);
// One posting code; its heading is 0 when it does not exist.
Account account_of(Database& db, Decimal posting_code);

}  // namespace qev
