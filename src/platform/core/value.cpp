/*
 * Holds the rules by which values are compared, measured against a field's type and moved in and
 * out of variables. A Value has a member for each kind and fills only its own, so the others stay
 * blank, and conversions, blank tests and clearing rely on that. A Slot picks the C++ type behind
 * its untyped address by its storage tag, which must therefore match the variable.
 */
#include "platform/core/value.h"

#include <algorithm>
#include <utility>

#include "platform/core/failure.h"

namespace qev {
namespace {

bool number_fits(Decimal number, FieldType type) {
    const std::optional<Decimal> stored = number.exactly(type.decimals);
    if (!stored) return false;
    // The zero before the point needs no place of its own: number(3, 2) holds .50.
    int digits = 0;
    for (std::int64_t rest = stored->units(); rest != 0; rest /= 10) ++digits;
    // At least as many digits count as there are decimals, plus the point. In number(3, 2), 0.05
    // has 5 units, one digit counted as two, and takes 3 places; -0.05 takes 4 and does not fit.
    const int unsigned_width = type.decimals > 0 ? std::max(digits, type.decimals) + 1 : digits;
    return unsigned_width + (stored->units() < 0) <= type.width;
}

QStringView significant(QStringView text) {
    while (text.endsWith(u' ')) text.chop(1);
    return text;
}

std::weak_ordering by_code_point(QStringView a, QStringView b) {
    // Surrogates stand for the highest code points, although some other UTF-16 units are above them.
    const auto rank = [](QChar unit) { return unit.unicode() + (unit.isSurrogate() ? 0x10000 : 0); };
    // By bare units U+1F600, which starts with D83D, would come before U+FF5E; ranked as 1D83D it
    // comes after.
    return std::lexicographical_compare_three_way(a.begin(), a.end(), b.begin(), b.end(),
                                                  [&](QChar x, QChar y) { return rank(x) <=> rank(y); });
}

int narrowed(std::int64_t whole) {
    // Refused here because the cast would silently change a number outside the range of int.
    if (!std::in_range<int>(whole)) refuse("Número demasiado grande");
    return static_cast<int>(whole);
}

}  // namespace

Value Value::blank(FieldType type) {
    switch (type.kind) {
    case ValueKind::number: return Decimal::from_units(0, type.decimals);
    case ValueKind::date: return Date{};
    case ValueKind::text: break;
    }
    return {};
}

std::int64_t Value::integer() const {
    // The fraction is dropped, not rounded to the nearest: -2.7 gives -2.
    return number_.rounded(0, Rounding::toward_zero).units();
}

bool Value::is_blank() const {
    // The kind need not be asked, since the members of the other kinds are still at their
    // defaults.
    return number_.is_zero() && date_.is_empty() && qev::is_blank(text_);
}

bool Value::fits(FieldType type) const {
    // A blank of another kind fits, because Slot::set turns it into the blank of the variable's
    // own type.
    if (kind_ != type.kind) return is_blank();
    switch (kind_) {
    case ValueKind::number: return number_fits(number_, type);
    case ValueKind::text: return type.width == 0 || width_of(without_trailing_blanks(text_)) <= type.width;
    case ValueKind::date: break;
    }
    return true;
}

Text Value::plain_text() const {
    switch (kind_) {
    case ValueKind::number: return number_.text();
    case ValueKind::date: return date_.is_empty() ? "" : date_to_long_text(date_);
    case ValueKind::text: break;
    }
    return text_;
}

std::weak_ordering Value::operator<=>(const Value& other) const {
    // Kinds order as they are declared, number, text, date, so a zero and an empty text are both
    // blank yet not equal.
    if (kind_ != other.kind_) return kind_ <=> other.kind_;
    switch (kind_) {
    case ValueKind::number: return number_ <=> other.number_;
    case ValueKind::date: return date_ <=> other.date_;
    case ValueKind::text: break;
    }
    return by_code_point(significant(text_), significant(other.text_));
}

Value Slot::get() const {
    switch (storage_) {
    case Storage::int32: return *static_cast<int*>(address_);
    case Storage::int64: return *static_cast<std::int64_t*>(address_);
    case Storage::decimal: return *static_cast<Decimal*>(address_);
    case Storage::date: return *static_cast<Date*>(address_);
    case Storage::text: break;
    }
    return *static_cast<Text*>(address_);
}

void Slot::set(const Value& value) const {
    // The storage decides which member is read, not the value's kind: a text set into an int
    // stores 0.
    switch (storage_) {
    case Storage::int32: *static_cast<int*>(address_) = narrowed(value.integer()); break;
    case Storage::int64: *static_cast<std::int64_t*>(address_) = value.integer(); break;
    case Storage::decimal: *static_cast<Decimal*>(address_) = value.number(); break;
    case Storage::date: *static_cast<Date*>(address_) = value.date(); break;
    case Storage::text: *static_cast<Text*>(address_) = value.text(); break;
    }
}

// The default Value is an empty text whose number is zero and whose date is empty, so it clears
// every storage.
void Slot::clear() const {
    set({});
}

ValueKind Slot::kind() const {
    if (storage_ == Storage::text) return ValueKind::text;
    return storage_ == Storage::date ? ValueKind::date : ValueKind::number;
}

}  // namespace qev
