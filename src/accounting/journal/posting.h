// The posting service. Each change is one transaction that keeps an entry's lines, its totals and the monthly balances
// in step.
//
//   const int number = add_entry(db, {.header = {.fecha_asie = day, .tipo_diari = cash_journal, .csucucod = 1},
//                                     .lines = {{.cod_imputa = 101, .imp_mn = 50, .debe_haber = "D", .rengsucu = 1},
//                                               {.cod_imputa = 401, .imp_mn = 50, .debe_haber = "H", .rengsucu = 1}}});
//
// The service fills in the four totals, the entry's number and date in its lines, and the numbers of the footer lines.
// A line keeps its number, which `artmov` may refer to; one numbered 0 gets the next. Whether the entry balances and
// whether its references exist are the caller's business.
#pragma once

#include <optional>

#include "accounting/journal/entry.h"
#include "platform/tables/record_lock.h"

namespace qev {

class Database;

std::optional<Entry> load_entry(Database& db, int number);

// An entry that no other workstation can change while `lock` lives.
struct HeldEntry {
    RecordLock lock;
    Entry entry;
};

// Locks the header and only then reads the entry. Refuses when another workstation holds it, when it is gone, and when
// it is dated before the lock date.
[[nodiscard]] HeldEntry hold_entry(Database& db, int number);

// Nothing dated before it may be entered or changed. Empty when there is no restriction.
Date lock_date(Database& db);

// Advances the numerator to the next number that is not in use. Waits while a form holds the numerator.
int take_entry_number(Database& db);

// These four refuse a date before the lock date, and the last three also whatever hold_entry refuses. The caller may
// be holding the entry itself.

// Answers the entry's number: the header's or, when that is 0, the numerator's next.
int add_entry(Database& db, const Entry& entry);
// Replaces the stored entry of that number. Refuses to drop a line that `artmov` refers to.
void change_entry(Database& db, Entry entry);
// Adds an entry of the same date with every line on the other side, and answers its number.
int reverse_entry(Database& db, int number, int user);
// Refuses when `artmov` refers to a line.
void delete_entry(Database& db, int number);

// Fails as delete_entry would on account of `artmov`.
void require_unreferenced(Database& db, const Entry& entry);

// Like add_entry for each, in a few statements and whatever the lock date: for loads and for the year's end.
void add_entries(Database& db, const std::vector<Entry>& entries);

// Adds to stored entries the lines of `additions`, which come numbered, under their headers' number and date. For a
// run that holds all the headers.
void add_lines(Database& db, const std::vector<Entry>& additions);

}  // namespace qev
