/*
 * Lets a program run from the command line with nobody to answer it. run_tool prepares the
 * toolkit, runs the tool and turns what it throws into messages and an exit status; the tool's
 * ConsoleStation gives programs a ConsoleUi that answers at once. Results go to stdout and
 * everything else to stderr, so the output can be piped.
 */
#include "console.h"

#include <iostream>
#include <thread>

#include <QGuiApplication>

#include "app/bindings.h"
#include "platform/core/process.h"

namespace qev {
namespace {

void tell(const Text& message) {
    if (!is_blank(message)) std::cerr << message.toStdString() << '\n';
}

}  // namespace

Answer ConsoleUi::show_message_box(const MessageBox& box) {
    tell(box.text);
    // Nothing here clears the flag again, so one such box marks the whole run.
    if (box.icon == MessageBox::Icon::exclamation || box.icon == MessageBox::Icon::stop) showed_error = true;
    // Nobody is here to mend the cause, so a retry would never end.
    return box.default_answer == Answer::retry ? box.buttons.back() : box.default_answer;
}

void ConsoleUi::show_status_message(const Text& message) {
    tell(message);
}

Text ConsoleUi::choose_file(const FileRequest&) {
    require(!output_file.isEmpty(), "El programa pide un archivo: indíquelo con --out");
    return output_file;
}

bool ConsoleUi::open_outside(const Text& location) {
    tell(location);
    return true;
}

// A wait is told once, however its message changes as it goes on.
void ConsoleUi::tell_under_way(const Text& message) {
    // `told_` holds the time of the first message until the wait is hushed; later messages must
    // not move it, as the limit counts from there.
    if (told_) return;
    tell(message);
    told_ = clock_.now();
}

void ConsoleUi::hush_under_way() {
    told_.reset();
}

bool ConsoleUi::read_and_take_escape(EscapeTyped) {
    // The limit is noticed only when somebody looks: a wait told at 10:00 is given up at the first
    // look from 10:02 on.
    if (told_ && *told_ + longest_wait <= clock_.now())
        refuse(
            Text{"Se esperó %1 minutos en vano, y se abandonó la operación: no se realizó."}.arg(longest_wait.count()));
    return false;
}

void ConsoleUi::pause(std::chrono::microseconds pause) {
    // Looks before it sleeps, so that a loop which does nothing but pause also reaches the limit.
    read_and_take_escape(EscapeTyped::for_what_is_under_way);
    std::this_thread::sleep_for(pause);
}

Desktop& ConsoleUi::desktop() {
    refuse("Este programa necesita una pantalla");
}

// Members are made in the order of their declaration, and `ws` comes last because it takes the
// others.
ConsoleStation::ConsoleStation(const Text& name)
    : programs{all_programs()}, ws{name, db, ui, *printer, clock, settings, programs} {}

void print_line(const Text& line) {
    std::cout << line.toStdString() << '\n';
}

int print_usage(const Text& usage) {
    tell("Uso: " + usage);
    return exit_bad_usage;
}

int run_tool(int argc, char** argv, int (*tool)(std::vector<Text> arguments)) {
    keep_the_toolkits_words_about_folders_out();
    // Printing to PDF needs fonts, hence a QGuiApplication. It is shown no argument, lest it take one for its own.
    take_file_size_limits_as_errors();
    const std::vector<Text> arguments{argv + 1, argv + argc};
    // QGuiApplication keeps a reference to this count, so it must outlive `application`.
    int only_the_name = 1;
    // The platform is chosen as the application is made, so this must come first.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication application{only_the_name, argv};
    try {
        return tool(arguments);
    } catch (const Cancelled&) {
        tell("Programa cancelado");
    } catch (const Failure& failure) {
        tell(failure.message());
        tell(failure.detail());
    } catch (const std::exception& failure) {
        tell(failure.what());
    }
    return EXIT_FAILURE;
}

}  // namespace qev
