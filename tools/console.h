// What the command-line tools share: a workstation without a display, and the frame of their main().
#pragma once

#include <optional>

#include "platform/core/clock.h"
#include "platform/core/registry.h"
#include "platform/printing/printer.h"
#include "platform/tables/database.h"

namespace qev {

// Writes boxes and messages to stderr, and gives every question its default answer. Nobody is there to press Esc, so
// a wait is told once, and given up with a failure once it has lasted `longest_wait`.
class ConsoleUi final : public Ui {
public:
    static constexpr std::chrono::minutes longest_wait{2};

    explicit ConsoleUi(const Clock& clock) : clock_{clock} {}

    Text output_file;  // the answer to any question for a file
    bool showed_error = false;

    Answer show_message_box(const MessageBox& box) override;
    void show_status_message(const Text& message) override;
    Text choose_file(const FileRequest& request) override;
    bool open_outside(const Text& location) override;
    void keep_alive() override {}
    // Nobody presses it, but a wait that has lasted too long is given up.
    bool read_and_take_escape(EscapeTyped typed) override;
    void pause(std::chrono::microseconds pause) override;
    void tell_under_way(const Text& message) override;
    void hush_under_way() override;
    Desktop& desktop() override;

private:
    const Clock& clock_;
    // When the wait that goes on was told.
    std::optional<Moment> told_;
};

// Works in the current folder. Its database is not open yet.
struct ConsoleStation {
    explicit ConsoleStation(const Text& name);

    SystemClock clock;
    ConsoleUi ui{clock};
    Settings settings{"."};
    std::unique_ptr<Printer> printer = system_printer(ui, settings);
    Registry programs;
    Database db{ui};
    Workstation ws;
};

constexpr int exit_bad_usage = 2;

void print_line(const Text& line);
// Answers exit_bad_usage.
int print_usage(const Text& usage);

// Runs `tool` with the command's arguments. Whatever it throws goes to stderr, and the exit status tells of it.
int run_tool(int argc, char** argv, int (*tool)(std::vector<Text> arguments));

}  // namespace qev
