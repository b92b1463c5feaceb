// The workstation on which a case runs.
#pragma once

#include <optional>
#include <utility>

#include "bench.h"
#include "platform/core/registry.h"
#include "platform/printing/printer.h"
#include "platform/screens/desktop.h"

namespace qev::bench {

// Nobody is there: a screen is closed as soon as it waits for the user, and a box is a Failure, but for one that the
// case leaves standing a while.
class UnattendedDesktop final : public Desktop {
public:
    Seconds time_until_shown(const std::function<void()>& open);
    Seconds longest_deafness(const std::function<void()>& work);

    // Esc is pressed once, as it is first looked for with `when` true.
    void press_escape_when(std::function<bool()> when) { escape_when_ = std::move(when); }
    bool read_and_take_escape(EscapeTyped typed) override;
    // The answer to any question for a file, which is otherwise a Failure.
    void answer_files_with(const Text& path) { file_ = path; }
    Text choose_file(const FileRequest& request) override;
    // The box that says `text`, once, stands for `standing`, the window painted and its timers running as for a person
    // who looks at it, and is then closed as any screen is, which answers its last button.
    void leave_standing(const Text& text, Seconds standing) {
        standing_text_ = text;
        standing_ = standing;
    }
    // When that box was shown, if it was.
    std::optional<std::chrono::steady_clock::time_point> standing_since() const { return standing_since_; }
    Answer show_message_box(const MessageBox& box) override;
    // Each wait that the user is told of, as for a busy database.
    void tell_under_way(const Text& message) override {
        if (!std::exchange(told_, true)) ++waits_;
        if (messages_.empty() || messages_.back() != message) messages_.push_back(message);
        Desktop::tell_under_way(message);
    }
    void hush_under_way() override {
        told_ = false;
        Desktop::hush_under_way();
    }
    int waits() const { return waits_; }
    // What those waits told, each time it changed.
    const std::vector<Text>& messages() const { return messages_; }

private:
    void idle() override;

    std::optional<std::chrono::steady_clock::time_point> shown_;
    QElapsedTimer since_heard_;
    Seconds deafness_{};
    Text file_;
    std::function<bool()> escape_when_;
    Text standing_text_;
    Seconds standing_{};
    std::optional<std::chrono::steady_clock::time_point> standing_since_;
    int waits_ = 0;
    bool told_ = false;
    std::vector<Text> messages_;
};

class NoPrinter final : public Printer {
public:
    void deliver(std::shared_ptr<const Document>, Output, const Text&) override {}
    std::vector<Text> installed_printers() const override { return {}; }
    Text choose_printer() override { return {}; }
};

// Works on the database of the current folder.
struct Station {
    explicit Station(Engine engine);

    UnattendedDesktop desktop;
    NoPrinter printer;
    SystemClock clock;
    Settings settings{"."};
    Registry programs;
    Database db{desktop};
    Workstation ws;
};

}  // namespace qev::bench
