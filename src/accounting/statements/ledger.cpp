/*
 * Reads the ledgers of a range of posting codes in two passes: first the accounts with what they
 * bring forward, then the lines of the period as a single stream. LedgerWalk matches the two and
 * calls the reader. Both queries must sort by posting code, since the walk only moves forward. An
 * opening adds the monthly sums of cosame to the lines of linast for the days left over in the
 * month where the period starts.
 */
#include "accounting/statements/ledger.h"

#include <map>

#include "platform/tables/database.h"
#include "schema/accounting_preferences.h"
#include "schema/journal.h"

namespace qev {
namespace {

SqlValue posting_code(Decimal code) {
    return stored_as(&Linast::cod_imputa, code);
}

// The start of the fiscal year that holds `day`, but never later than that of the current one. Empty when unknown.
Date start_of_fiscal_year_at(Database& db, Date day) {
    const Date next = db.find_or_blank(conpre, preferences_key).con_inicio;
    const auto start_in = [&](int year) { return date_from_ymd(year, next.month(), next.day()); };
    // The current year starts one year before con_inicio. With con_inicio on 1 July 2024 and a day
    // of 10 March 2022, the start goes from 1 July 2023 to 2022 and stops at 1 July 2021.
    Date start = start_in(next.year() - 1);
    while (day < start) start = start_in(start.year() - 1);
    return start;
}

// National, foreign and dollar amounts stand in this order from `column` on.
Movements movements_at(const SqlRow& row, int column, bool is_debit) {
    // The other side stays zero, so the debit and credit halves of an account can be added one
    // after the other.
    const auto sides = [&](Decimal amount) { return is_debit ? Turnover{amount, {}} : Turnover{{}, amount}; };
    return {sides(row.decimal(column)), sides(row.decimal(column + 1)), sides(row.decimal(column + 2))};
}

using Openings = std::map<Decimal, Movements>;

void add_earlier_months(Database& db, const LedgerRange& range, Openings& openings) {
    // Takes the months before the one where the period starts. For a fiscal year from 1 July and a
    // period from 15 October, it sums the rows dated from 31 July up to, but not including, 1
    // October.
    db.select(R"(SELECT cod_imputa, SUM(rubmnd), SUM(rubmed), SUM(rubdad), SUM(rubmnc), SUM(rubmec), SUM(rubdac)
                 FROM cosame
                 WHERE cod_imputa BETWEEN ? AND ? AND rubfecha >= ? AND rubfecha < ? AND sucucod BETWEEN ? AND ?
                 GROUP BY cod_imputa)",
              {posting_code(range.from_code), posting_code(range.to_code),
               end_of_month(start_of_fiscal_year_at(db, range.from)), start_of_month(range.from), range.from_branch,
               range.to_branch},
              [&](const SqlRow& row) {
                  // The first row of an account creates its entry. An account with no earlier rows
                  // gets none, which is how "did not move" differs from an opening that adds up to
                  // zero.
                  Movements& opening = openings[row.decimal(0)];
                  opening += movements_at(row, 1, true);
                  opening += movements_at(row, 4, false);
              });
}

// The codes are listed, not given as a range, so that the index is searched by code and date together.
void add_earlier_days(Database& db, const LedgerRange& range, Openings& openings) {
    // Goes on where the monthly sums stop: for a period from 15 October, the lines of 1 to 14
    // October. When the period starts on the first of a month the two dates are equal and nothing
    // is added. Debits and credits come as separate rows, so they are added up rather than
    // assigned.
    db.select(R"(SELECT cod_imputa, debe_haber, SUM(imp_mn), SUM(imp_me), SUM(dol_ajusta)
                 FROM linast
                 WHERE cod_imputa IN (SELECT cod_imputa FROM imputa WHERE cod_imputa BETWEEN ? AND ?)
                   AND fechaasien >= ? AND fechaasien < ? AND rengsucu BETWEEN ? AND ?
                 GROUP BY cod_imputa, debe_haber)",
              {posting_code(range.from_code), posting_code(range.to_code), start_of_month(range.from), range.from,
               range.from_branch, range.to_branch},
              [&](const SqlRow& row) { openings[row.decimal(0)] += movements_at(row, 2, row.text(1) == debit_side); });
}

Openings ledger_openings(Database& db, const LedgerRange& range) {
    Openings openings;
    if (range.from.is_empty()) return openings;
    add_earlier_months(db, range, openings);
    add_earlier_days(db, range, openings);
    return openings;
}

std::vector<LedgerAccount> ledger_accounts(Database& db, const LedgerRange& range) {
    const Openings openings = ledger_openings(db, range);
    std::vector<LedgerAccount> accounts;
    // The left joins keep a posting code whose heading or currency is missing; an inner join would
    // drop its ledger. The order by code is what LedgerWalk advances on.
    db.select(R"(SELECT i.cod_imputa, i.cod_rubro, r.nom_rubro, r.cod_moneda, m.nom_moneda
                 FROM imputa i
                 LEFT JOIN rubros r ON r.cod_rubro = i.cod_rubro
                 LEFT JOIN moneda m ON m.cod_moneda = r.cod_moneda
                 WHERE i.cod_imputa BETWEEN ? AND ?
                 ORDER BY i.cod_imputa)",
              {posting_code(range.from_code), posting_code(range.to_code)}, [&](const SqlRow& row) {
                  LedgerAccount account{row.decimal(0), row.integer(1), row.text(2), row.integer(3), row.text(4)};
                  if (openings.contains(account.code)) account.opening = openings.at(account.code);
                  accounts.push_back(std::move(account));
              });
    return accounts;
}

// The columns are read by position: line_of takes 0 to 14, with the three amounts from 12 on, and
// read_ledger takes the code from 15. A change to the list must be carried to both. Sorting by
// code first keeps the lines of an account together, and the rest of the order decides the running
// totals.
constexpr char lines_of_the_period[] = R"(
    SELECT l.fechaasien, l.nro_asient, l.nro_renglo, c.tipo_diari, l.rengsucu, l.asto_compr, l.line_conce,
           l.cod_sector, l.cod_seccio, l.carptipo, l.carpnro, l.debe_haber, l.imp_mn, l.imp_me, l.dol_ajusta,
           l.cod_imputa
    FROM linast l
    LEFT JOIN cabast c ON c.nro_asient = l.nro_asient
    WHERE l.cod_imputa IN (SELECT cod_imputa FROM imputa WHERE cod_imputa BETWEEN ? AND ?)
      AND l.fechaasien BETWEEN ? AND ? AND l.rengsucu BETWEEN ? AND ?
    ORDER BY l.cod_imputa, l.fechaasien, l.nro_asient, l.nro_renglo)";

LedgerLine line_of(const SqlRow& row) {
    const bool is_debit = row.text(11) == debit_side;
    return {.date = row.date(0),
            .entry = row.integer(1),
            .number = row.integer(2),
            .journal = row.integer(3),
            .branch = row.integer(4),
            .voucher = row.text(5),
            .description = row.text(6),
            .sector = row.integer(7),
            .section = row.integer(8),
            .folder_type = row.text(9),
            .folder = row.integer(10),
            .is_debit = is_debit,
            .moved = movements_at(row, 12, is_debit)};
}

// Deals one stream of lines out to the accounts, passing through those that have none.
class LedgerWalk {
public:
    // The first account is entered here, so the reader is asked about it before any line arrives.
    // The reader is held by reference and must outlive the walk.
    LedgerWalk(std::vector<LedgerAccount> accounts, const LedgerReader& reader)
        : accounts_{std::move(accounts)}, reader_{reader} {
        enter_account();
    }

    // Answers whether to go on.
    bool take(Decimal code, LedgerLine line) {
        while (!done() && account().code < code) leave_account();
        // Either the accounts ran out or the user cancelled while some were being left. With
        // accounts 10, 20 and 30, a first line for 30 closes 10 and 20 on their openings alone.
        if (done()) return false;
        if (taken_ && account().code == code) {
            // The exchange lets the opening through once, ahead of the first line.
            if (!std::exchange(opened_, true)) reader_.on_opening(account());
            total_ += line.moved;
            line.total = total_;
            reader_.on_line(account(), line);
        }
        return !reader_.cancelled();
    }

    // Closes the account in hand and those after the last line, which no further line would push
    // out. It must run once the stream ends, or their closings would be lost.
    void finish() {
        while (!done()) leave_account();
    }

private:
    // Being past the last account also stands for cancelled.
    bool done() const { return position_ == accounts_.size(); }
    const LedgerAccount& account() const { return accounts_[position_]; }

    void enter_account() {
        if (done()) return;
        taken_ = reader_.takes(account());
        opened_ = false;
        // The running total starts from the opening, or from zero when there is none, so line
        // totals and closings include what was brought forward.
        total_ = account().opening.value_or(Movements{});
    }

    void leave_account() {
        // The closing comes before the question about cancelling, so the account in hand still
        // gets its total. Jumping to the end then keeps the later accounts from being entered or
        // closed.
        if (taken_) reader_.on_closing(total_);
        position_ = reader_.cancelled() ? accounts_.size() : position_ + 1;
        enter_account();
    }

    std::vector<LedgerAccount> accounts_;
    const LedgerReader& reader_;
    std::size_t position_ = 0;
    bool taken_ = false;
    bool opened_ = false;
    Movements total_;
};

}  // namespace

Movements& Movements::operator+=(const Movements& other) {
    national += other.national;
    foreign += other.foreign;
    dollars += other.dollars;
    return *this;
}

void read_ledger(Database& db, const LedgerRange& range, const LedgerReader& reader) {
    LedgerWalk walk{ledger_accounts(db, range), reader};
    // The stream stops as soon as take answers false. The walk is finished in either case.
    db.select_while(lines_of_the_period,
                    {posting_code(range.from_code), posting_code(range.to_code), range.from, range.to,
                     range.from_branch, range.to_branch},
                    [&](const SqlRow& row) { return walk.take(row.decimal(15), line_of(row)); });
    walk.finish();
}

}  // namespace qev
