/*
 * Reduces a mark to its key letter, hour in hundredths and employee, carries that to and from
 * text, and derives the punch from it. Text that does not parse gives nothing, so
 * first_sameness_of then falls back to the mark as it is now.
 */
#include "payroll/timecards/raw_marks.h"

#include <QStringList>

namespace qev {
namespace {

// In hundredths: 9999, the hour 99.99, is the last that punch_of takes.
constexpr std::int64_t past_the_last_hour = 100 * 100;

}  // namespace

Sameness sameness_of(const Reloj& mark) {
    return {mark.xreltecla, mark.xrelhora.rounded(2, Rounding::half_away_from_zero).units(), mark.xrelpers};
}

Sameness first_sameness_of(const Reloj& mark) {
    return sameness_from(mark.xrelarch).value_or(sameness_of(mark));
}

Text stored_form(const Sameness& sameness) {
    return Text{"%1;%2;%3"}.arg(sameness.key).arg(sameness.hundredths).arg(sameness.employee);
}

std::optional<Sameness> sameness_from(const Text& stored) {
    if (stored.isEmpty()) return std::nullopt;
    const QStringList parts = stored.split(u';');
    // An empty key letter passes here; punch_of makes no punch of it.
    if (parts.size() != 3 || parts[0].size() > 1) return std::nullopt;
    bool hour_is_number = false, employee_is_number = false;
    Sameness sameness{parts[0], parts[1].toLongLong(&hour_is_number), parts[2].toInt(&employee_is_number)};
    if (!hour_is_number || !employee_is_number) return std::nullopt;
    return sameness;
}

std::optional<PunchKey> punch_of(const Sameness& mark) {
    const bool entry = mark.key == "A" || mark.key == "D", exit = mark.key == "B" || mark.key == "E";
    if (!(entry || exit) || mark.hundredths < 0 || mark.hundredths >= past_the_last_hour) return std::nullopt;
    // 1905 gives 19 and 5.
    return PunchKey{mark.employee, entry ? "E" : "S", static_cast<int>(mark.hundredths / 100),
                    static_cast<int>(mark.hundredths % 100)};
}

}  // namespace qev
