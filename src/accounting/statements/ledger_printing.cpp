/*
 * Puts the ledgers on paper by answering the callbacks of read_ledger with printed bands.
 * AccountPages holds what both kinds of ledger share: the report, the page header, the choice of
 * accounts and the openings. Each print_ledger picks its currencies as member pointers and says
 * how lines and closings look. The row_of functions then apply those pointers, so the same code
 * serves every currency.
 */
#include "accounting/statements/ledger_printing.h"

#include "platform/printing/report.h"
#include "programs/printing.h"
#include "programs/statements.h"
#include "schema/currencies.h"
#include "schema/journal.h"

namespace qev {
namespace {

constexpr int highest_listed_currency = 98;

// A ledger that starts a page for each account, and names the account in the header.
class AccountPages {
public:
    // The range, the opening band and the header band are kept by reference and must outlive this
    // object. The page handler also holds `this`, so the object must stay where it was built.
    AccountPages(Workstation& ws, const auto& bands, const LedgerRange& range, const Text& modality,
                 LedgerCurrencies currencies, Output output)
        : report{ws, {bands.title, output}},
          db_{ws.db},
          range_{range},
          currencies_{currencies},
          opening_{bands.opening},
          page_{{}, period_text(ws, range.from, range.to), modality, range.from_branch, range.to_branch} {
        report.on_page_start([this, &bands] { report.draw(bands.header, page_); });
    }

    void print(const std::function<void(const LedgerLine&)>& print_line,
               const std::function<void(const Movements&)>& print_closing) {
        read_ledger(db_, range_,
                    {.takes = [&](const LedgerAccount& account) { return turn_to(account); },
                     .on_opening = [&](const LedgerAccount& account) { print_opening(account); },
                     .on_line = [&](const LedgerAccount&, const LedgerLine& line) { print_line(line); },
                     .on_closing = print_closing,
                     .cancelled = [&] { return report.cancelled(); }});
        report.finish();
    }

    Report report;

private:
    bool turn_to(const LedgerAccount& account) {
        // A ledger in the accounts' own currency leaves out those kept in national currency, by
        // starting one code higher.
        const int lowest = currencies_.first == &Movements::foreign ? national_currency + 1 : national_currency;
        // Overwrites only the account part of the header; period, modality and branches stay. It
        // goes before new_page because the page handler draws from page_.
        static_cast<LedgerAccount&>(page_) = account;
        report.new_page();
        return lowest <= account.currency && account.currency <= highest_listed_currency;
    }

    void print_opening(const LedgerAccount& account) {
        // Dated the day before the period. An opening exists only when the range has a from-date,
        // so there is a day to subtract from.
        if (account.opening) report.print(opening_, row_of_sums(range_.from - 1, *account.opening, currencies_));
    }

    Database& db_;
    const LedgerRange& range_;
    LedgerCurrencies currencies_;
    const Band<LedgerRow>& opening_;
    LedgerPage page_;
};

// Looks at the sides and not at the balance: debits of 100 against credits of 100 leave zero, yet
// the account has moved.
bool has_moved(const Turnover& sides) {
    return !sides.debits.is_zero() || !sides.credits.is_zero();
}

// The second currency follows the first to its side, even when that makes it negative.
LedgerRow netted(const LedgerRow& sums) {
    // A balance of 50 with -3 in the second currency gives a debit of 50 and a second debit of -3.
    // A balance of -50 with 3 gives a credit of 50 and a second credit of -3. Zero would fall to
    // the credit side, so the caller leaves it out.
    if (sums.balance > 0) return {.date = sums.date, .debit = sums.balance, .second_debit = sums.second_balance};
    return {.date = sums.date, .credit = -sums.balance, .second_credit = -sums.second_balance};
}

}  // namespace

LedgerRow row_of_sums(Date date, const Movements& sums, LedgerCurrencies currencies) {
    const Turnover& first = sums.*currencies.first;
    const Turnover& second = sums.*currencies.second;
    return {.date = date,
            .debit = first.debits,
            .credit = first.credits,
            .second_debit = second.debits,
            .second_credit = second.credits,
            .balance = first.balance(),
            .second_balance = second.balance()};
}

LedgerRow row_of_line(const LedgerLine& line, LedgerCurrencies currencies) {
    LedgerRow row{line.date, line.entry, line.journal, line.branch, line.voucher, line.description};
    // Only the side of the line is filled; the other stays empty instead of showing zero. The
    // balances come from the running total, so they include the opening.
    if (line.is_debit) {
        row.debit = (line.moved.*currencies.first).debits;
        row.second_debit = (line.moved.*currencies.second).debits;
    } else {
        row.credit = (line.moved.*currencies.first).credits;
        row.second_credit = (line.moved.*currencies.second).credits;
    }
    row.balance = (line.total.*currencies.first).balance();
    row.second_balance = (line.total.*currencies.second).balance();
    return row;
}

void print_ledger(Workstation& ws, const TwoCurrencyLedger& bands, const LedgerRange& range, const Text& modality,
                  Output output) {
    // The second currency is left at its default, dollars.
    const LedgerCurrencies currencies{modality == "ND" ? &Movements::national : &Movements::foreign};
    AccountPages pages{ws, bands, range, modality, currencies, output};
    pages.print([&](const LedgerLine& line) { pages.report.print(bands.line, row_of_line(line, currencies)); },
                [&](const Movements& total) {
                    // Closings also arrive for accounts without lines in the period. One with an
                    // opening still prints its total; one with no movement in either currency
                    // prints nothing.
                    if (!has_moved(total.*currencies.first) && !has_moved(total.dollars)) return;
                    const LedgerRow sums = row_of_sums(range.to, total, currencies);
                    pages.report.print(bands.total, sums);
                    // Depends on the first currency alone: when that is zero, a balance left in
                    // dollars gets no row of its own, though the total above shows it.
                    if (!sums.balance.is_zero()) pages.report.print(bands.balance, netted(sums));
                });
}

void print_ledger(Workstation& ws, const OneCurrencyLedger& bands, const LedgerRange& range, Text& modality,
                  Output output) {
    const bool with_observations = modality == "CO";
    // Replaced before the pages are built, because the header takes its copy of the modality
    // there. The flag keeps what "CO" asked for.
    if (with_observations) modality = "MN";
    const LedgerCurrencies currencies{modality == "MN"   ? &Movements::national
                                      : modality == "DO" ? &Movements::dollars
                                                         : &Movements::foreign};
    AccountPages pages{ws, bands, range, modality, currencies, output};
    pages.print(
        [&](const LedgerLine& line) {
            pages.report.print(bands.line, row_of_line(line, currencies));
            // Looked up only under "CO", so the other modalities do not fetch a document for each
            // line.
            const Text observation = with_observations ? purchase_observation(ws, line) : Text{};
            if (!is_blank(observation)) pages.report.print(bands.observation, observation);
        },
        [&](const Movements& total) {
            // Only the printed currency decides here, and the total carries no date.
            if (has_moved(total.*currencies.first)) pages.report.print(bands.total, row_of_sums({}, total, currencies));
        });
}

Text purchase_observation(Workstation& ws, const LedgerLine& line) {
    Text observation;
    // For any other journal nothing is fetched and the text stays blank.
    if (line.journal == purchases_journal) pgetdcobs(ws, line.voucher, observation);
    return observation;
}

}  // namespace qev
