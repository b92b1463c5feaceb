// A large company's staff, from a fixed seed: 20,000 employees with a year of time cards of two marks a weekday,
// 200,000 absences, the outside liquidations of half of them, a month of raw clock marks waiting to be converted, and
// the catalogs that these name. The catalogs keep their size; the rest follows the scale.
#pragma once

#include "bench.h"
#include "schema/timecards.h"

namespace qev::bench::payroll_book {

inline constexpr int employees = 20'000;
// Employee codes have six digits.
inline constexpr double largest_scale = 49.99;
// One in so many has left.
inline constexpr int former_every = 25;

// The time cards are of every weekday of this year.
inline const Date first_day = date_from_ymd(2025, 1, 1);
inline const Date last_day = date_from_ymd(2025, 12, 31);

inline constexpr int absences = 200'000;
// One absence in so many falls in the last days, and so in the absences panel's period.
inline constexpr int recent_absence_every = 10'000;

inline constexpr int with_outside_lines = 10'000;  // the first employees, each with a line a month of the year

// The schedules that employees follow have their weekdays; these others lack them.
inline constexpr int schedules = 20;
inline constexpr int bare_schedules = 5'000;
inline constexpr int positions = 2'000;
inline constexpr int absence_codes = 60;

// The raw marks waiting in the clock table: those of the first employees through a month, 13 a day, entries and exits
// in turn a few minutes apart.
inline constexpr int clocked = 500;
inline constexpr int marks_a_day = 13;
inline const Date raw_first_day = date_from_ymd(2026, 3, 1);
inline const Date raw_last_day = date_from_ymd(2026, 3, 31);

// The marks of the clocked employees from `first` to `last`, as the clock records them.
std::vector<Reloj> marks_of(const Trial& trial, Date first, Date last);

void build(Trial& trial);

}  // namespace qev::bench::payroll_book
