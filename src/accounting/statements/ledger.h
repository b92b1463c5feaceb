// The figures of every ledger: account after account, what it brings forward and its lines of the period.
#pragma once

#include <functional>
#include <optional>

#include "accounting/reports/account_balances.h"

namespace qev {

struct LedgerRange {
    Decimal from_code, to_code;
    Date from, to;  // without a from-date nothing is brought forward
    int from_branch = 0, to_branch = 0;
};

struct Movements {
    Turnover national, foreign, dollars;

    Movements& operator+=(const Movements& other);
};

struct LedgerAccount {
    Decimal code;
    int heading = 0;
    Text name;
    int currency = 0;  // 0 when the heading is missing
    Text currency_name;
    // From the start of the fiscal year to the day before the period; nothing when the account did not move.
    std::optional<Movements> opening;
};

struct LedgerLine {
    Date date;
    int entry = 0;
    int number = 0;
    int journal = 0;  // 0 when the entry's header is missing
    int branch = 0;
    Text voucher;
    Text description;
    int sector = 0, section = 0;
    Text folder_type;
    int folder = 0;
    bool is_debit = false;
    Movements moved;
    Movements total;  // the opening and the lines up to this one
};

struct LedgerReader {
    // Whether to read the account at all.
    std::function<bool(const LedgerAccount&)> takes = [](const LedgerAccount&) { return true; };
    // Just before the account's first line, so never for an account that has none in the period.
    std::function<void(const LedgerAccount&)> on_opening;
    std::function<void(const LedgerAccount&, const LedgerLine&)> on_line;
    // For every account taken, the one in hand when the user cancels included.
    std::function<void(const Movements& total)> on_closing = [](const Movements&) {};
    // Asked after each line and each account.
    std::function<bool()> cancelled;
};

// Lines go by their own date and branch, closing entries included, and are streamed.
void read_ledger(Database& db, const LedgerRange& range, const LedgerReader& reader);

}  // namespace qev
