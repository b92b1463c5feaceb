// Stand-ins that note each call with its arguments, as "name,first,second".
#pragma once

#include <array>

#include "platform/core/date.h"
#include "support/clerk.h"

namespace qev {

inline Text argument_text(const Value& value) {
    return value.plain_text();
}
// An empty date shows as one, so that it stands apart from an empty text.
inline Text argument_text(Date date) {
    return date_to_long_text(date);
}
inline Text argument_text(Output output) {
    return output == Output::screen ? "SCR" : output == Output::printer ? "PRN" : "FIL";
}
template <std::size_t size>
Text argument_text(const std::array<int, size>& numbers) {
    Text text;
    for (const int number : numbers) text += (text.isEmpty() ? "" : " ") + Text::number(number);
    return text;
}

struct Recorder {
    explicit Recorder(Clerk& clerk) : clerk{clerk} {}

    // Each of `programs` notes its call, and leaves its arguments as they came.
    void record(const auto&... programs) {
        const auto note = [this](const char* name) {
            return [this, name](Workstation&, const auto&... arguments) { this->noted(name, arguments...); };
        };
        (clerk.stand_in(programs, note(programs.name)), ...);
    }
    void noted(const char* name, const auto&... arguments) {
        calls.push_back((Text{name} + ... + Text{',' + argument_text(arguments)}));
    }

    Clerk& clerk;
    std::vector<Text> calls;
};

}  // namespace qev
