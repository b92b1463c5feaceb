/*
 * Stores a date as a count of days and converts it to year, month and day only when asked. Dates
 * built from parts go through date_from_ymd, which refuses impossible ones, and day arithmetic
 * checks its own range. Month and year steps are built on both, and the text readers end in
 * date_from_ymd too. The empty date is serial 0, so its parts are 0 and date_from_ymd turns them
 * back into the empty date.
 */
#include "platform/core/date.h"

#include <algorithm>
#include <array>
#include <chrono>

#include <QRegularExpression>

namespace qev {
namespace {

namespace chrono = std::chrono;

constexpr int last_year = 9999;
// The day before 1 January of year 1, so that this day gets serial 1 and 0 stays free for the
// empty date.
constexpr chrono::sys_days day_zero = chrono::year{0} / 12 / 31;
constexpr int last_serial = (chrono::sys_days{chrono::year{last_year} / 12 / 31} - day_zero).count();

chrono::year_month_day civil(int serial) {
    return day_zero + chrono::days{serial};
}

int days_in_month(int year, int month) {
    return static_cast<unsigned>((chrono::year{year} / month / chrono::last).day());
}

Text with_zeros(int number, int width) {
    return Text::number(number).rightJustified(width, u'0');
}

Text day_and_month(Date date) {
    return with_zeros(date.day(), 2) + u'/' + with_zeros(date.month(), 2) + u'/';
}

int full_year(int short_year, Date today) {
    // With today in 2025, 35 gives 2035 and 36 gives 1936.
    return 2000 + short_year <= today.year() + 10 ? 2000 + short_year : 1900 + short_year;
}

}  // namespace

int Date::year() const {
    return is_empty() ? 0 : static_cast<int>(civil(serial_).year());
}

int Date::month() const {
    return is_empty() ? 0 : static_cast<unsigned>(civil(serial_).month());
}

int Date::day() const {
    return is_empty() ? 0 : static_cast<unsigned>(civil(serial_).day());
}

int Date::weekday() const {
    // Serial 1 gives 2, Monday, and serial 7 gives 1, Sunday.
    return is_empty() ? 0 : serial_ % 7 + 1;  // year 1 began on a Monday
}

Date Date::operator+(int days) const {
    // Summed in 64 bits, so that a large count of days cannot overflow before the range check.
    const std::int64_t serial = std::int64_t{serial_} + days;
    Date reached;
    if (!is_empty() && serial >= 1 && serial <= last_serial) reached.serial_ = static_cast<int>(serial);
    return reached;
}

Date date_from_ymd(int year, int month, int day) {
    if (year < 1 || year > last_year || month < 1 || month > 12) return {};
    // The month must be known to be valid before its length is asked for.
    if (day < 1 || day > days_in_month(year, month)) return {};
    Date date;
    date.serial_ = (chrono::sys_days{chrono::year{year} / month / day} - day_zero).count();
    return date;
}

Date start_of_month(Date date) {
    return date_from_ymd(date.year(), date.month(), 1);
}

Date end_of_month(Date date) {
    if (date.is_empty()) return {};
    return date_from_ymd(date.year(), date.month(), days_in_month(date.year(), date.month()));
}

Date add_months(Date date, int months) {
    if (date.is_empty()) return {};
    // Months counted from year 0: 31 January 2024 plus one is 24289, which splits into year 2024
    // and month 2, and the day is clamped to 29. Out of range, `first` is empty and the sum below
    // leaves it so.
    const int reached = date.year() * 12 + date.month() - 1 + months;
    const Date first = date_from_ymd(reached / 12, reached % 12 + 1, 1);
    return first + (std::min(date.day(), end_of_month(first).day()) - 1);
}

Date add_years(Date date, int years) {
    return add_months(date, years * 12);
}

Text date_to_text(Date date) {
    return date.is_empty() ? "  /  /  " : day_and_month(date) + with_zeros(date.year() % 100, 2);
}

Text date_to_long_text(Date date) {
    return date.is_empty() ? "  /  /    " : day_and_month(date) + with_zeros(date.year(), 4);
}

Text date_to_iso(Date date) {
    if (date.is_empty()) return "";
    return with_zeros(date.year(), 4) + u'-' + with_zeros(date.month(), 2) + u'-' + with_zeros(date.day(), 2);
}

Date date_from_iso(const Text& text) {
    // The length is checked first, since the indexes and slices below rely on it. Letters convert
    // to 0, which date_from_ymd refuses.
    if (text.size() != 10 || text[4] != u'-' || text[7] != u'-') return {};
    const QStringView iso{text};
    return date_from_ymd(iso.first(4).toInt(), iso.sliced(5, 2).toInt(), iso.last(2).toInt());
}

std::optional<Date> parse_date(const Text& text, Date today) {
    if (is_blank(Text{text}.remove(u'/'))) return Date{};

    // The branch reset (?|...) numbers the groups 1 to 3 in both alternatives, so day, month and
    // year are read alike with or without slashes.
    static const QRegularExpression shape{QRegularExpression::anchoredPattern(
        R"( *(?|(\d\d?) */ *(\d\d?) */ *(\d{4}|\d\d?)|(\d\d)(\d\d)(\d{4}|\d\d)) *)")};
    const QRegularExpressionMatch parts = shape.match(text);
    if (!parts.hasMatch()) return std::nullopt;

    const int typed_year = parts.captured(3).toInt();
    const int year = parts.capturedLength(3) == 4 ? typed_year : full_year(typed_year, today);
    const Date date = date_from_ymd(year, parts.captured(2).toInt(), parts.captured(1).toInt());
    // 31/02/2024 must not come back as the empty date, which means that the field was left blank.
    return date.is_empty() ? std::nullopt : std::optional{date};
}

Text day_name(Date date) {
    static constexpr std::array names{"", "Domingo", "Lunes", "Martes", "Miércoles", "Jueves", "Viernes", "Sabado"};
    // Weekday 0, the empty date's, picks the blank name.
    return names[date.weekday()];
}

Text month_name(Date date) {
    static constexpr std::array names{"",      "Enero",  "Febrero",   "Marzo",   "Abril",     "Mayo",     "Junio",
                                      "Julio", "Agosto", "Setiembre", "Octubre", "Noviembre", "Diciembre"};
    return names[date.month()];
}

}  // namespace qev
