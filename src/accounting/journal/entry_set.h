// The rules of posting, applied to many entries by one statement. For runs that hold a transaction and the locks.
#pragma once

#include <span>
#include <string>

#include "accounting/journal/entry.h"
#include "platform/tables/sql.h"

namespace qev {

class Database;

// A condition on `cabast`.
struct EntrySet {
    std::string condition;
    SqlValues values;

    static EntrySet dated(Date from, Date to) { return {"fecha_asie BETWEEN ? AND ?", {from, to}}; }
    static EntrySet of_journal(int journal) { return {"tipo_diari = ?", {journal}}; }
    static EntrySet of_kind(const Text& kind) { return {"asto_actua = ?", {kind}}; }
    static EntrySet numbered(std::span<const int> numbers);

    // The entries that are in both.
    EntrySet operator&(const EntrySet& other) const;
};

// To select from lines: their six sums, under the names of the movement fields of `cosame`.
inline constexpr char movement_sums[] =
    "SUM(CASE WHEN debe_haber = 'D' THEN imp_mn ELSE 0 END) AS rubmnd, "
    "SUM(CASE WHEN debe_haber = 'D' THEN imp_me ELSE 0 END) AS rubmed, "
    "SUM(CASE WHEN debe_haber = 'D' THEN dol_ajusta ELSE 0 END) AS rubdad, "
    "SUM(CASE WHEN debe_haber <> 'D' THEN imp_mn ELSE 0 END) AS rubmnc, "
    "SUM(CASE WHEN debe_haber <> 'D' THEN imp_me ELSE 0 END) AS rubmec, "
    "SUM(CASE WHEN debe_haber <> 'D' THEN dol_ajusta ELSE 0 END) AS rubdac";

// Reads those six, from `column` on.
Movements movements_at(const SqlRow& row, int column);

// Writes only the headers that are wrong.
void recompute_totals(Database& db, const EntrySet& entries);

// The entries of these two are all of the month that ends on `month_end`.
void add_to_balances(Database& db, const EntrySet& entries, Date month_end);
void remove_entries(Database& db, const EntrySet& entries, Date month_end);

}  // namespace qev
