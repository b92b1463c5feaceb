// What the entry editor proposes for a line's three amounts, given one of them. Without a rate it proposes zero.
#pragma once

#include "accounting/journal/entry.h"
#include "schema/currencies.h"

namespace qev {
class Database;
}

namespace qev::suite {

// A line, with what the editor needs of its account.
struct EntryLine : Linast {
    Text account_name{};
    int currency = national_currency;
};

class LineAmounts {
public:
    // `others` is the balance of the entry's other lines, and `other_count` how many they are.
    LineAmounts(Database& db, Date day, Amounts others, int other_count);

    // The side and the amounts that balance the entry.
    void balance(EntryLine& line) const;
    // The amount in the account's own currency, when the line has been given an account of another one.
    void follow_currency(EntryLine& line) const;
    void follow_foreign(EntryLine& line) const;
    void follow_national(EntryLine& line) const;

private:
    Decimal from_national(Decimal amount, int currency) const;
    Cotiza rate_of(int currency) const;
    Decimal absorbing_rounding(Decimal converted, Decimal missing) const;
    Amounts missing_on_side_of(const EntryLine& line) const { return is_debit(line) ? -others_ : others_; }

    Database& db_;
    Date day_;
    Amounts others_;
    int other_count_;
};

}  // namespace qev::suite
