// How the ledgers go on paper. Each program brings its own bands.
#pragma once

#include "accounting/statements/ledger.h"
#include "platform/core/program.h"
#include "platform/printing/band.h"

namespace qev {

// What a page header shows.
struct LedgerPage : LedgerAccount {
    Text period;
    Text modality;
    int from_branch = 0, to_branch = 0;
};

// The two currencies of a printed row.
struct LedgerCurrencies {
    Turnover Movements::*first;
    Turnover Movements::*second = &Movements::dollars;
};

// A line, an opening, a total or a balance. A side that does not apply stays empty.
struct LedgerRow {
    Date date;
    int entry = 0;
    int journal = 0;
    int branch = 0;
    Text voucher;
    Text description;
    std::optional<Decimal> debit, credit, second_debit, second_credit;
    Decimal balance, second_balance;
};

LedgerRow row_of_line(const LedgerLine& line, LedgerCurrencies currencies);
LedgerRow row_of_sums(Date date, const Movements& sums, LedgerCurrencies currencies);

// "ND" is national currency with dollars; anything else, the account's own currency with dollars.
struct TwoCurrencyLedger {
    Text title;
    Band<LedgerPage> header;
    Band<LedgerRow> opening, line, total, balance;
};
void print_ledger(Workstation& ws, const TwoCurrencyLedger& bands, const LedgerRange& range, const Text& modality,
                  Output output);

// "MN" is national currency, "DO" dollars and "ME" the account's own. "CO" is "MN" with the observations of the
// purchase documents, and comes back as "MN".
struct OneCurrencyLedger {
    Text title;
    Band<LedgerPage> header;
    Band<LedgerRow> opening, line;
    Band<Text> observation;
    Band<LedgerRow> total;
};
void print_ledger(Workstation& ws, const OneCurrencyLedger& bands, const LedgerRange& range, Text& modality,
                  Output output);

// Blank unless the line is of the purchases journal.
Text purchase_observation(Workstation& ws, const LedgerLine& line);

}  // namespace qev
