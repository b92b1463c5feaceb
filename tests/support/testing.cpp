/*
 * Prints values readably in GoogleTest's messages, and gives tests short ways to make a date,
 * catch a failure's message and bound a hang.
 */
#include "support/testing.h"

#include <unistd.h>

void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

namespace qev {

void PrintTo(Date date, std::ostream* out) {
    *out << (date.is_empty() ? "(empty date)" : date_to_long_text(date).toStdString());
}

void PrintTo(Decimal number, std::ostream* out) {
    *out << number.text().toStdString();
}

void PrintTo(const Value& value, std::ostream* out) {
    switch (value.kind()) {
    case ValueKind::number: return PrintTo(value.number(), out);
    case ValueKind::date: return PrintTo(value.date(), out);
    case ValueKind::text: return ::PrintTo(value.text(), out);
    }
}

Date day(const Text& text) {
    // The second date is fixed, so that nothing here depends on the day the tests run.
    const std::optional<Date> date = parse_date(text, date_from_ymd(2026, 1, 1));
    if (!date) throw std::invalid_argument{"not a date: " + text.toStdString()};
    return *date;
}

Text failure_of(const std::function<void()>& action) {
    // Only a Failure becomes text; an exception of another type goes on to the caller.
    try {
        action();
    } catch (const Failure& failure) {
        return failure.message();
    }
    return "(no failure)";
}

void fails_if_it_hangs_for(std::chrono::seconds allowed) {
    // SIGALRM, left to its default, ends the whole process. A later call replaces the earlier
    // alarm, and zero seconds cancels it.
    alarm(static_cast<unsigned>(allowed.count()));
}

}  // namespace qev
