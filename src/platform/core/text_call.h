// The positional arguments of a call, given as text, and the results that come back the same way.
#pragma once

#include <vector>

#include "platform/core/program.h"

namespace qev {

// Numbers are plain, dates dd/mm/yyyy, flags S or N, outputs SCR, PRN or FIL. Missing arguments stay blank.
class TextCall {
public:
    TextCall(std::vector<Text> arguments, Date today) : arguments_{std::move(arguments)}, today_{today} {}

    // Each takes the next argument.
    void read(Slot variable);
    void read(bool& flag);
    void read(Output& output);
    void read_other_type();
    void require_all_read() const;

    void add_result(Slot variable);
    void add_result(bool& flag);
    void add_result(Output& output);
    const std::vector<Text>& results() const { return results_; }

private:
    const Text* next();
    [[noreturn]] void reject(const Text& expected) const;

    std::vector<Text> arguments_;
    Date today_;
    std::size_t read_ = 0;
    std::vector<Text> results_;
};

}  // namespace qev
