// Edits a country.
#include "suite/masters/named_record.h"

namespace qev::suite {

void tppais(Workstation& ws, int country) {
    edit_place(ws, {.id = "TPPais", .caption = "País", .help_topic = 40024}, countries, {country, "UPD"});
}

}  // namespace qev::suite
