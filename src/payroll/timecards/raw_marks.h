// What tells one raw mark of the clock from another, and the punch that it makes.
#pragma once

#include <optional>
#include <tuple>

#include "schema/timecards.h"

namespace qev {

// The key letter, the hour in hundredths and the employee. The date is no part of it: a mark never changes its date.
struct Sameness {
    Text key;
    std::int64_t hundredths = 0;
    int employee = 0;

    bool operator==(const Sameness&) const = default;
    bool operator<(const Sameness& other) const {
        return std::tie(hundredths, employee, key) < std::tie(other.hundredths, other.employee, other.key);
    }
};

// As the mark is now.
Sameness sameness_of(const Reloj& mark);
// As the mark was first stored, whatever was corrected since: what a file that brought it holds.
Sameness first_sameness_of(const Reloj& mark);

// As stored in `xrelarch` and `xreltarj`: "B;1900;7" is an exit at 19.00 of employee 7.
Text stored_form(const Sameness& sameness);
std::optional<Sameness> sameness_from(const Text& stored);

// A punch's key within its date.
struct PunchKey {
    int employee = 0;
    Text direction;  // "E" or "S"
    int hour = 0;
    int minutes = 0;

    bool operator==(const PunchKey&) const = default;
};

// None for a key letter other than "A", "B", "D" and "E", and for an hour past what a punch holds.
std::optional<PunchKey> punch_of(const Sameness& mark);

}  // namespace qev
