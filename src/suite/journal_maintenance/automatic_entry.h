// The making of the entries that the runs store. docs/year-end.md explains their arithmetic.
//
// Amounts here carry their side in their sign: a debit is positive.
#pragma once

#include <map>

#include "accounting/journal/entry.h"
#include "platform/tables/sql.h"
#include "programs/journal_maintenance.h"

namespace qev::suite {

// Where a line goes.
struct Target {
    int branch{};
    Decimal posting_code{};
    int sector{};
    int section{};
    Text folder_type{};
    int folder{};

    auto tied() const { return std::tie(branch, posting_code, sector, section, folder_type, folder); }
    bool operator<(const Target& other) const { return tied() < other.tied(); }
};

using Postings = std::map<Target, Amounts>;

// A slot's account, to be the other side of some postings.
class Counterpart {
public:
    // Refuses, naming the slot, when the account does not exist.
    Counterpart(Database& db, const SlotAccount& account, int slot);

    Target in(int branch) const { return {branch, account_.posting_code, account_.sector, account_.section}; }
    // What it must take for postings that come to `sum` to balance.
    Amounts against(const Amounts& sum) const;
    int chapter() const { return chapter_; }

private:
    SlotAccount account_;
    int currency_;
    int chapter_;
};

// A line for each posting, and none for one that is zero. A line has one side for its three amounts, so a posting
// whose amounts differ in sign takes two.
void append_lines(Entry& entry, const Postings& postings, const Text& description, Date rate_date = {});

// Of the general journal and the user logged in, and of the first branch that the postings name. `description` is that
// of the lines and of the footer.
Entry automatic_entry(Workstation& ws, Date day, const Text& kind, const Postings& postings, const Text& description,
                      Date rate_date = {});

// To select from lines: their three balances. amounts_at reads them.
inline constexpr char balance_sums[] =
    "SUM(CASE WHEN debe_haber = 'D' THEN imp_mn ELSE -imp_mn END), "
    "SUM(CASE WHEN debe_haber = 'D' THEN imp_me ELSE -imp_me END), "
    "SUM(CASE WHEN debe_haber = 'D' THEN dol_ajusta ELSE -dol_ajusta END)";
Amounts amounts_at(const SqlRow& row, int column);

}  // namespace qev::suite
