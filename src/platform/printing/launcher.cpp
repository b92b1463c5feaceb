/*
 * Asks the user for a medium and turns the answer into an Output or a Destination, where a blank
 * answer gives nothing. Launcher hands the same file_ and format_ to every export question, so the
 * last answers are there for the next.
 */
#include "platform/printing/launcher.h"

#include "platform/core/services.h"

namespace qev {
namespace {

Text ask_medium(Workstation& ws, const Text& title, const Text& exportable) {
    Text medium;
    wmedio(ws, title, exportable, medium);
    if (is_blank(medium)) ws.ui.show_error_box("Debe Seleccionar Medio de Emisión");
    return medium;
}

Output output_of(const Text& medium) {
    // A medium other than these two goes to the screen.
    return medium == "PRN" ? Output::printer : medium == "FIL" ? Output::file : Output::screen;
}

}  // namespace

std::optional<Output> ask_output(Workstation& ws, const Text& title) {
    const Text medium = ask_medium(ws, title, "N");
    return is_blank(medium) ? std::nullopt : std::optional{output_of(medium)};
}

std::optional<Destination> Launcher::ask_destination(const Text& title) {
    const Text medium = ask_medium(ws_, title, "S");
    return is_blank(medium) ? std::nullopt : destination_for(medium);
}

std::optional<Destination> Launcher::destination_for(const Text& medium) {
    if (medium == "MSE") return Destination{"", medium};
    if (medium != "XLS") return Destination{output_of(medium)};
    wexpxls(ws_, file_, format_);
    // A blank file counts as a cancelled export.
    return is_blank(file_) ? std::nullopt : std::optional{Destination{file_, format_}};
}

}  // namespace qev
