// What every test includes: GoogleTest, readable values in its messages, and two shorthands.
#pragma once

#include <chrono>
#include <functional>
#include <gtest/gtest.h>

#include "platform/core/failure.h"
#include "platform/core/value.h"

void PrintTo(const QString& text, std::ostream* out);

namespace qev {

void PrintTo(Date date, std::ostream* out);
void PrintTo(Decimal number, std::ostream* out);
void PrintTo(const Value& value, std::ostream* out);

// day("31/12/2026"); day("") is the empty date.
Date day(const Text& text);

// The message of the Failure that `action` throws, or "(no failure)".
Text failure_of(const std::function<void()>& action);

// For a test whose fault would make the program wait for ever rather than fail: from now on it fails as one that hangs
// once `allowed` has passed, rather than after the two minutes that any test has.
void fails_if_it_hangs_for(std::chrono::seconds allowed);

}  // namespace qev
