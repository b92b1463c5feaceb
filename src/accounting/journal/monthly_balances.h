// The movement fields of `cosame`: by the line's posting code and branch, and the header's month.
//
// They are only ever added to, in key order, so postings cannot undo or deadlock one another. Nor need they wait for
// a row that a form holds: the form writes the typed amounts alone.
#pragma once

#include <span>

#include "accounting/journal/entry.h"

namespace qev {

class Database;

// Missing rows are created.
void add_to_balances(Database& db, std::span<const Entry> entries);

// Rows stay, even with nothing left in them. A missing row never had the lines, and is not created.
void take_from_balances(Database& db, const Entry& entry);

// The two ends of a statement that adds the rows between them to those that are stored.
inline constexpr char into_balances[] =
    "INSERT INTO cosame (rubmnd, rubmed, rubdad, rubmnc, rubmec, rubdac, cod_imputa, rubfecha, sucucod) ";
inline constexpr char adding_to_stored_balances[] =
    " ON CONFLICT (cod_imputa, rubfecha, sucucod) DO UPDATE SET "
    "rubmnd = cosame.rubmnd + excluded.rubmnd, rubmnc = cosame.rubmnc + excluded.rubmnc, "
    "rubmed = cosame.rubmed + excluded.rubmed, rubmec = cosame.rubmec + excluded.rubmec, "
    "rubdad = cosame.rubdad + excluded.rubdad, rubdac = cosame.rubdac + excluded.rubdac";

}  // namespace qev
