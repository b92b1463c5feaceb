// Short ways to write entries, and a check of the books that shares no arithmetic with the posting service.
#pragma once

#include "accounting/journal/posting.h"
#include "platform/tables/database.h"
#include "support/testing.h"

namespace qev {

// In branch 1.
Linast debit(Decimal posting_code, Decimal national, Decimal dollars = 0, Decimal foreign = 0);
Linast credit(Decimal posting_code, Decimal national, Decimal dollars = 0, Decimal foreign = 0);
Linast in_branch(int branch, Linast line);
Entry entry_of(const Text& date, std::vector<Linast> lines, int journal = general_journal);

// Where totals, line dates or monthly balances disagree with the lines, and the lines and footers without a header.
std::vector<Text> disagreements(Database& db);

// The numbers of the entries whose header has no line.
std::vector<int> without_lines(Database& db);

// Every row of the tables, for comparing them before and after.
std::vector<Text> contents(Database& db, std::initializer_list<const TableSchema*> tables);

// Runs `change` with its first write failing, then with its second, and so on until it gets through. Fails the test if
// a failed attempt leaves anything in the books or the audit trail. Answers how many attempts failed.
int fail_each_write(Database& db, const std::function<void()>& change);

}  // namespace qev
