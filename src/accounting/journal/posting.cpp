/*
 * Writes journal entries so that header, lines, footer and monthly balances change together. A new
 * entry gets its number from the numerator unless it brings one, is completed with what derives
 * from its header and lines, and is then inserted and added to the balances. Changing, reversing
 * and deleting go through with_entry, which locks the header and reads the stored entry inside the
 * transaction; what leaves the balances is computed from that stored entry, not from the caller's.
 * The helpers that write rows open no transaction of their own and rely on the caller's.
 */
#include "accounting/journal/posting.h"

#include <algorithm>
#include <set>

#include "accounting/journal/entry_set.h"
#include "accounting/journal/monthly_balances.h"
#include "platform/tables/database.h"
#include "schema/accounting_preferences.h"
#include "schema/suite.h"

namespace qev {
namespace {

constexpr std::size_t entries_per_statement = 500;

// The lock date itself is still open: with 1 June, 31 May is refused and 1 June passes.
void require_open(Database& db, Date day) {
    require(day >= lock_date(db), "Fecha Menor a Bloqueo");
}

// Those of `count` numbers from `first` that a header has. Stray lines count too: a new entry would adopt them.
std::set<int> numbers_in_use(Database& db, int first, int count) {
    const int last = first + count - 1;
    std::set<int> used;
    db.select(
        "SELECT nro_asient FROM cabast WHERE nro_asient BETWEEN ? AND ? "
        "UNION SELECT nro_asient FROM linast WHERE nro_asient BETWEEN ? AND ? "
        "UNION SELECT nro_asient FROM pieast WHERE nro_asient BETWEEN ? AND ?",
        {first, last, first, last, first, last}, [&](const SqlRow& row) { used.insert(row.integer(0)); });
    return used;
}

// From 10, for two numbers, with 11, 12 and 14 in use: the first stretch, 11 to 12, gives none;
// the second, 13 to 16, gives 13 and 15 and stops there.
std::vector<int> free_numbers_after(Database& db, int number, int count) {
    std::vector<int> free;
    // The stretch doubles, so that a numerator set far too low catches up in a few queries.
    for (int stretch = count; std::ssize(free) < count; stretch *= 2) {
        const std::set<int> used = numbers_in_use(db, number + 1, stretch);
        for (const int last = number + stretch; number < last && std::ssize(free) < count;) {
            require(++number <= highest_entry_number, "Se agotó la numeración de asientos. Debe renumerarlos.");
            if (!used.contains(number)) free.push_back(number);
        }
    }
    return free;
}

// Inside a transaction.
std::vector<int> take_numbers(Database& db, int count) {
    // Leaves the numerator unlocked when every entry comes numbered; numbers.back() below also
    // needs at least one.
    if (count == 0) return {};
    const RecordLock lock = db.lock_current_record(numast, {general_numerator});
    const std::optional<Numast> stored = db.find(numast, general_numerator);
    Numast numerator = stored.value_or(Numast{general_numerator});
    // A negative ult_asto counts as 0, so the search starts at 1. Only the last number taken is
    // stored, and the next search begins after it.
    std::vector<int> numbers = free_numbers_after(db, std::max(numerator.ult_asto, 0), count);
    numerator.ult_asto = numbers.back();
    if (stored)
        db.update(numast, *stored, numerator);
    else
        db.insert(numast, numerator);
    return numbers;
}

int highest_line_number(const std::vector<Linast>& lines) {
    int highest = 0;
    for (const Linast& line : lines) highest = std::max(highest, line.nro_renglo);
    return highest;
}

// Fills in all that follows from the rest. New lines are numbered past `last_line` and past the entry's own.
void complete(Entry& entry, int last_line = 0) {
    Cabast& header = entry.header;
    require(!header.fecha_asie.is_empty(), "La Fecha Indicada no es Válida");
    // With lines numbered 1, 0, 4, 0 the new ones become 5 and 6; if last_line is 6, they become 7
    // and 8.
    last_line = std::max(last_line, highest_line_number(entry.lines));
    for (Linast& line : entry.lines) {
        line.nro_asient = header.nro_asient;
        line.fechaasien = header.fecha_asie;
        if (line.nro_renglo == 0) line.nro_renglo = ++last_line;
    }
    for (int number = 0; Pieast & note : entry.footer) {
        note.nro_asient = header.nro_asient;
        note.pie_asient = ++number;
    }
    const Movements totals = movements_of(entry.lines);
    header.tmn_debe = totals.debit.national;
    header.tmn_haber = totals.credit.national;
    header.tda_debe = totals.debit.dollars;
    header.tda_haber = totals.credit.dollars;
}

void insert_details(Database& db, std::span<const Entry> entries) {
    std::vector<const void*> lines, footer;
    for (const Entry& entry : entries) {
        for (const Linast& line : entry.lines) lines.push_back(&line);
        for (const Pieast& note : entry.footer) footer.push_back(&note);
    }
    db.insert_rows(linast, lines);
    db.insert_rows(pieast, footer);
    add_to_balances(db, entries);
}

// The header row stays: change_entry updates it and delete_entry removes it afterwards. `stored`
// has to be the entry as read from the tables, since its lines and date decide what leaves the
// balances.
void remove_details(Database& db, const Entry& stored) {
    if (!stored.lines.empty()) db.rows(linast, {stored.header.nro_asient}).remove_all();
    if (!stored.footer.empty()) db.rows(pieast, {stored.header.nro_asient}).remove_all();
    take_from_balances(db, stored);
}

// Inside a transaction. It takes its own copy, since a transaction may run again. Answers the last entry's number.
int insert_entries(Database& db, std::vector<Entry> entries) {
    const auto is_unnumbered = [](const Entry& entry) { return entry.header.nro_asient == 0; };
    const std::vector<int> numbers = take_numbers(db, static_cast<int>(std::ranges::count_if(entries, is_unnumbered)));
    std::vector<const void*> headers;
    for (auto next = numbers.begin(); Entry & entry : entries) {
        // Numbered before complete(), which copies the number into lines and footer. An entry that
        // brings its own number leaves the numerator alone; a later take_numbers passes over it as
        // in use.
        if (is_unnumbered(entry)) entry.header.nro_asient = *next++;
        complete(entry);
        headers.push_back(&entry.header);
    }
    db.insert_rows(cabast, headers);
    insert_details(db, entries);
    return entries.back().header.nro_asient;
}

bool has_line(const std::vector<Linast>& lines, int number) {
    return std::ranges::find(lines, number, &Linast::nro_renglo) != lines.end();
}

void require_referenced_lines_kept(Database& db, const Entry& stored, const std::vector<Linast>& kept) {
    for (const Artmov& movement : db.walk(artmov, ARTMASIE).matching(stored.header.nro_asient))
        require(!has_line(stored.lines, movement.nro_renglo) || has_line(kept, movement.nro_renglo),
                "Eliminacion invalida, hay informacion en ArtMov ");
}

// It keeps the kind, so that whatever leaves a closing entry out leaves its reversal out too.
Entry reversal_of(const Entry& entry, int user) {
    // The number is left at 0, so insert_entries takes a new one, and complete() works out the
    // swapped totals. Lines keep their own numbers.
    const Cabast& header = entry.header;
    Entry reversal{.header = {.fecha_asie = header.fecha_asie,
                              .tipo_diari = header.tipo_diari,
                              .asto_actua = header.asto_actua,
                              .csucucod = header.csucucod,
                              .usuacod = user},
                   .lines = entry.lines,
                   .footer = {{.pie_concep = "Extorno del asiento " + Text::number(header.nro_asient)}}};
    for (Linast& line : reversal.lines) {
        line.debe_haber = is_debit(line) ? credit_side : debit_side;
        line.lnroasan = 0;
    }
    return reversal;
}

// Runs `work` in a transaction, on the entry as it is stored then.
void with_entry(Database& db, int number, const std::function<void(const Entry& stored)>& work) {
    // The HeldEntry is a temporary that lives until the whole call ends, so the header stays
    // locked while `work` runs.
    db.transaction([&] { work(hold_entry(db, number).entry); });
}

}  // namespace

std::optional<Entry> load_entry(Database& db, int number) {
    std::optional<Entry> entry;
    // One snapshot for the three reads, so the lines belong to the header read with them. Without
    // a header the answer is empty, even if stray lines exist.
    db.snapshot([&] {
        if (const auto header = db.find(cabast, number))
            entry = {*header, db.walk(linast).matching(number).all(), db.walk(pieast).matching(number).all()};
    });
    return entry;
}

HeldEntry hold_entry(Database& db, int number) {
    RecordLock lock = db.try_lock(cabast, {number});
    require(static_cast<bool>(lock), "Registro  reservado por otro");
    std::optional<Entry> entry = load_entry(db, number);
    if (!entry) throw MissingRow{};
    require_open(db, entry->header.fecha_asie);
    return {std::move(lock), std::move(*entry)};
}

Date lock_date(Database& db) {
    return db.find_or_blank(conpre, preferences_key).defecas;
}

int take_entry_number(Database& db) {
    int number = 0;
    db.transaction([&] { number = take_numbers(db, 1).front(); });
    return number;
}

int add_entry(Database& db, const Entry& entry) {
    int number = 0;
    db.transaction([&] {
        require_open(db, entry.header.fecha_asie);
        number = insert_entries(db, {entry});
    });
    return number;
}

void change_entry(Database& db, Entry entry) {
    with_entry(db, entry.header.nro_asient, [&](const Entry& stored) {
        require_open(db, entry.header.fecha_asie);
        require_referenced_lines_kept(db, stored, entry.lines);
        // Counting from the stored lines too keeps a new line from taking the number of one
        // dropped in this same change.
        complete(entry, highest_line_number(stored.lines));
        // Old amounts leave under the stored date and new ones join under the new date, so moving
        // an entry from May to June corrects both months.
        remove_details(db, stored);
        db.update(cabast, stored.header, entry.header);
        insert_details(db, {&entry, 1});
    });
}

int reverse_entry(Database& db, int number, int user) {
    int reversal = 0;
    // The reversal has the stored date, which hold_entry has already checked against the lock
    // date.
    with_entry(db, number, [&](const Entry& stored) { reversal = insert_entries(db, {reversal_of(stored, user)}); });
    return reversal;
}

void delete_entry(Database& db, int number) {
    with_entry(db, number, [&](const Entry& stored) {
        require_unreferenced(db, stored);
        remove_details(db, stored);
        db.remove(cabast, number);
    });
}

void require_unreferenced(Database& db, const Entry& entry) {
    require_referenced_lines_kept(db, entry, {});
}

void add_entries(Database& db, const std::vector<Entry>& entries) {
    if (!entries.empty()) db.transaction([&] { insert_entries(db, entries); });
}

void add_lines(Database& db, const std::vector<Entry>& additions) {
    std::vector<Entry> completed = additions;
    std::vector<int> numbers;
    for (Entry& entry : completed) {
        // complete() sees only the added lines here, so its totals are partial and the header is
        // not written. A line numbered 0 would be numbered from the additions alone and could
        // repeat a stored number.
        complete(entry);
        numbers.push_back(entry.header.nro_asient);
    }
    db.transaction([&] {
        insert_details(db, completed);
        for (std::span<const int> rest = numbers; !rest.empty();) {
            const auto some = rest.first(std::min(rest.size(), entries_per_statement));
            // Has to follow insert_details, so that the totals take in the new lines. 1200 entries
            // go in groups of 500, 500 and 200.
            recompute_totals(db, EntrySet::numbered(some));
            rest = rest.subspan(some.size());
        }
    });
}

}  // namespace qev
