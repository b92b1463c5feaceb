// A year of a large company, from a fixed seed: balanced entries of four lines, each of one branch, in all journals.
// Only the number of entries follows the scale.
#pragma once

#include "accounting/journal/entry.h"
#include "bench.h"

namespace qev::bench::large_book {

inline constexpr int entries = 250'000;
// Entry numbers have six digits.
inline constexpr double largest_scale = 3.99;
inline constexpr int branches = 5;
// In chapters 1 to 5, and under titles of every level. One in nine of the balance sheet's is kept in dollars.
inline constexpr int headings = 810;
inline constexpr int posting_codes = 2'000;

inline const Date first_day = date_from_ymd(2025, 1, 1);
inline const Date last_day = date_from_ymd(2025, 12, 31);

// `index` counts from 0.
constexpr Decimal posting_code(int index) {
    return 1000 + index;
}

// Like those of the book, but not stored yet. The same `seed` gives the same entries.
std::vector<Entry> some_entries(int count, unsigned seed);

void build(Trial& trial);

// The floor of the reports that start from the year's monthly balances.
Seconds sum_monthly_balances(Trial& trial);

}  // namespace qev::bench::large_book
