// The two ways in which an event ends early. Both unwind to the screen that started it, rolling back on the way.
#pragma once

#include <stdexcept>

#include "platform/core/text.h"

namespace qev {

// Something was refused or went wrong. The message is in Spanish, and the user gets it in an error box; `detail`, if
// any, is what he is not told, in its own words, such as a library's English, which is kept for the administrator as
// the message is shown.
class Failure : public std::runtime_error {
public:
    explicit Failure(const Text& message, const Text& detail = {})
        : std::runtime_error{message.toStdString()}, detail_{detail} {}
    Text message() const { return Text::fromUtf8(what()); }
    const Text& detail() const noexcept { return detail_; }

private:
    Text detail_;
};

// The user gave up, or has been told already: nothing more is shown.
class Cancelled : public std::exception {};

[[noreturn]] inline void refuse(const Text& message, const Text& detail = {}) {
    throw Failure{message, detail};
}

inline void require(bool condition, const Text& message) {
    if (!condition) refuse(message);
}

// Onto the standard error, which the desktop keeps in the session's journal, for whoever looks after the machine.
void keep_for_the_administrator(const Text& detail);

}  // namespace qev
