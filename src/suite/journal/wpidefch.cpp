// Asks for a date, proposing today's; empty when none is given.
#include "platform/screens/parameter_panel.h"

namespace qev::suite {

void wpidefch(Workstation& ws, Date today, const Text& label, Date& chosen) {
    ParameterPanel panel{ws, {.id = "WPideFch", .caption = "Fecha " + label}};
    Date day = today;
    panel.field(day, "Fecha");
    chosen = panel.ask() ? day : Date{};
}

}  // namespace qev::suite
