// Offers the two listings of currencies.
#include "platform/screens/parameter_panel.h"
#include "programs/currencies.h"

namespace qev::suite {

// Asks for an order, preset to "C", and passes the chosen output to rmonedas for "C" or to
// ralfamon for "A".
void wrepomon(Workstation& ws) {
    Text order = "C";
    ParameterPanel panel{ws, {.id = "WRepoMon", .caption = "Reportes de Monedas", .help_topic = 40022}};
    panel.choice(order, "Orden", {{"C", "Por código"}, {"A", "Alfabético"}});
    panel.prints([&](Output output) { (order == "C" ? rmonedas : ralfamon)(ws, output); });
    panel.run();
}

}  // namespace qev::suite
