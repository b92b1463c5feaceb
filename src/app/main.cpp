// QEV, the application. It works in the current folder and takes no arguments.
#include <cstdlib>
#include <iostream>
#include <utility>
#include <vector>

#include <QApplication>

#include "app/bindings.h"
#include "app/windowing.h"
#include "platform/core/process.h"
#include "platform/printing/printer.h"
#include "platform/screens/desktop.h"
#include "platform/screens/screen.h"
#include "platform/tables/database.h"
#include "programs/startup.h"

namespace qev {
namespace {

// Without one, Qt would abort.
bool has_display() {
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
           !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
}

// What the toolkit says as its platform starts is held, and said after QEV's own words should the platform fail, which
// the toolkit would end the program with in its own words alone.
QtMessageHandler toolkits_words = nullptr;
QStringList held_words;
Text platform_named;

void hold_words_as_the_platform_starts(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type != QtFatalMsg) {
        held_words << qFormatLogMessage(type, context, message);
        return;
    }
    std::cerr << cannot_open_windows(platform_named).toStdString() << " Esto dice la biblioteca de ventanas:\n";
    for (const Text& words : held_words) std::cerr << words.toStdString() << '\n';
    std::cerr << message.toStdString() << '\n';
    std::_Exit(EXIT_FAILURE);
}

void work_at(Desktop& desktop) {
    const Settings settings{"."};
    const Registry programs = all_programs();
    const std::unique_ptr<Printer> printer = system_printer(desktop, settings);
    SystemClock clock;
    Database db{desktop};
    Workstation ws{workstation_name(), db, desktop, *printer, clock, settings, programs};
    uentrada(ws);
}

}  // namespace
}  // namespace qev

int main(int argc, char** argv) {
    qev::take_file_size_limits_as_errors();
    qev::keep_the_toolkits_words_about_folders_out();
    if (!qev::has_display()) {
        std::cerr << "QEV necesita un escritorio gráfico: la variable DISPLAY no está definida.\n";
        return EXIT_FAILURE;
    }
    std::vector<char*> arguments{argv, argv + argc};
    qev::platform_named = qev::choose_platform(arguments);
    int count = static_cast<int>(arguments.size());
    arguments.push_back(nullptr);
    qev::toolkits_words = qInstallMessageHandler(qev::hold_words_as_the_platform_starts);
    const QApplication application{count, arguments.data()};
    qInstallMessageHandler(qev::toolkits_words);
    for (const qev::Text& words : std::exchange(qev::held_words, {})) std::cerr << words.toStdString() << '\n';
    QApplication::setDesktopFileName("qev");
    qev::Desktop desktop;
    if (const qev::Text note = desktop.composer().note(); !note.isEmpty()) std::cerr << note.toStdString() << '\n';
    desktop.show("QEV 2002");
    return qev::attempt(desktop, [&] { qev::work_at(desktop); }) ? EXIT_SUCCESS : EXIT_FAILURE;
}
