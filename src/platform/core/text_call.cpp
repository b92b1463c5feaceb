/*
 * Turns positional text arguments into typed variables, and typed variables back into text. The
 * reads share one cursor, so their order is the order of the parameters, and a read past the end
 * leaves its variable as it was. require_all_read belongs after the last read, since it takes
 * whatever is still unread as surplus.
 */
#include "platform/core/text_call.h"

#include <algorithm>
#include <array>

namespace qev {
namespace {

constexpr std::array output_codes{"SCR", "PRN", "FIL"};  // in the order of Output

}  // namespace

void TextCall::read(Slot variable) {
    const Text* argument = next();
    if (!argument) return;
    if (variable.kind() == ValueKind::text) {
        variable.set(*argument);
    } else if (variable.kind() == ValueKind::date) {
        const std::optional<Date> day = parse_date(*argument, today_);
        if (!day) reject("una fecha");
        variable.set(*day);
    } else {
        const std::optional<Decimal> figure = Decimal::parse(*argument);
        if (!figure) reject("un número");
        // Value::integer rounds toward zero, so without this test 2.5 would reach an integer
        // variable as 2.
        if (variable.storage() != Slot::Storage::decimal && !figure->exactly(0)) reject("un número entero");
        variable.set(*figure);
    }
}

void TextCall::read(bool& flag) {
    const Text* argument = next();
    if (!argument) return;
    const Text letter = in_capitals(*argument);
    if (letter != "S" && letter != "N") reject("S o N");
    flag = letter == "S";
}

void TextCall::read(Output& output) {
    const Text* argument = next();
    if (!argument) return;
    const auto code = std::find(output_codes.begin(), output_codes.end(), in_capitals(*argument));
    if (code == output_codes.end()) reject("SCR, PRN o FIL");
    // The position in the array is the enumerator's value, so both must keep the same order.
    output = static_cast<Output>(code - output_codes.begin());
}

void TextCall::read_other_type() {
    // A missing argument passes, so such a parameter is refused only when given.
    if (next()) refuse(Text{"El parámetro %1 no se puede dar como texto"}.arg(read_));
}

void TextCall::require_all_read() const {
    require(read_ == arguments_.size(), Text{"Sobran parámetros: el programa recibe %1"}.arg(read_));
}

void TextCall::add_result(Slot variable) {
    results_.push_back(without_trailing_blanks(variable.get().plain_text()));
}

void TextCall::add_result(bool& flag) {
    results_.push_back(flag ? "S" : "N");
}

void TextCall::add_result(Output& output) {
    results_.push_back(output_codes[static_cast<std::size_t>(output)]);
}

const Text* TextCall::next() {
    // Once it is taken, read_ is the argument's number counted from 1, which the messages show.
    return read_ < arguments_.size() ? &arguments_[read_++] : nullptr;
}

// Call it only after next() has returned an argument: with read_ at 0 the index would wrap.
void TextCall::reject(const Text& expected) const {
    refuse(Text{"El parámetro %1 debe ser %2: %3"}.arg(Text::number(read_), expected, arguments_[read_ - 1]));
}

}  // namespace qev
