// Calendar dates. The empty date is earlier than all others and passes unchanged through every helper.
#pragma once

#include <compare>
#include <optional>

#include "platform/core/text.h"

namespace qev {

class Date {
public:
    constexpr Date() = default;

    constexpr bool is_empty() const { return serial_ == 0; }
    // All 0 for the empty date.
    int year() const;
    int month() const;
    int day() const;
    // 1 is Sunday.
    int weekday() const;

    // Empty when the result leaves the years 1 to 9999.
    Date operator+(int days) const;
    Date operator-(int days) const { return *this + -days; }
    int operator-(Date earlier) const { return serial_ - earlier.serial_; }
    constexpr auto operator<=>(const Date&) const = default;

private:
    friend Date date_from_ymd(int year, int month, int day);

    int serial_ = 0;  // 1 is the first day of year 1
};

// Empty when there is no such day.
Date date_from_ymd(int year, int month, int day);
Date start_of_month(Date date);
Date end_of_month(Date date);
// The day is clamped to the last one of the month reached.
Date add_months(Date date, int months);
Date add_years(Date date, int years);

// dd/mm/yy and dd/mm/yyyy. The empty date keeps its slashes and has blanks for digits.
Text date_to_text(Date date);
Text date_to_long_text(Date date);
// yyyy-mm-dd; "" for the empty date.
Text date_to_iso(Date date);
Date date_from_iso(const Text& text);

// Reads d/m/y, ddmmyy or ddmmyyyy. Only blanks and slashes give the empty date; an impossible date gives nothing.
// A two-digit year is 20xx up to ten years ahead of `today`, and 19xx beyond.
std::optional<Date> parse_date(const Text& text, Date today);

Text day_name(Date date);
Text month_name(Date date);

}  // namespace qev
