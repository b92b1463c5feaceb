// Adds a country.
#include "suite/masters/named_record.h"

namespace qev::suite {

void tpaises(Workstation& ws) {
    edit_place(ws, {.id = "TPaises", .caption = "País", .help_topic = 40024}, countries, {.mode = "INS"});
}

}  // namespace qev::suite
