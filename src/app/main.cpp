// QEV, the application. It works in the current folder and takes no arguments.
#include <iostream>

#include <QApplication>

#include "app/bindings.h"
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
    const QApplication application{argc, argv};
    QApplication::setDesktopFileName("qev");
    qev::Desktop desktop;
    if (const qev::Text note = desktop.composer().note(); !note.isEmpty()) std::cerr << note.toStdString() << '\n';
    desktop.show("QEV 2002");
    return qev::attempt(desktop, [&] { qev::work_at(desktop); }) ? EXIT_SUCCESS : EXIT_FAILURE;
}
