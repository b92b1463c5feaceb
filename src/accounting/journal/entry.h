// A whole journal entry, as a value.
#pragma once

#include <vector>

#include "schema/journal.h"

namespace qev {

struct Entry {
    Cabast header{};
    std::vector<Linast> lines{};
    std::vector<Pieast> footer{};
};

inline bool is_debit(const Linast& line) {
    return line.debe_haber == QLatin1StringView{debit_side};
}

// An amount in each of the three columns of the books.
struct Amounts {
    Decimal national{};
    Decimal foreign{};  // in the account's own currency
    Decimal dollars{};

    Amounts& operator+=(const Amounts& other);
    Amounts operator-() const { return {-national, -foreign, -dollars}; }
    bool operator==(const Amounts&) const = default;
};

// The sums of some lines, each on its side.
struct Movements {
    Amounts debit{};
    Amounts credit{};

    void add(const Linast& line);
    // Debit minus credit.
    Amounts balance() const;
    // Own currencies differ from account to account, so that column is not expected to balance.
    bool is_balanced() const { return debit.national == credit.national && debit.dollars == credit.dollars; }
};

Movements movements_of(const std::vector<Linast>& lines);

// Blank for a journal that does not exist.
Text journal_name(int journal);

}  // namespace qev
