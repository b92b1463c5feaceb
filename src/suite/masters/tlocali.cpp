// Adds a locality.
#include "suite/masters/named_record.h"

namespace qev::suite {

void tlocali(Workstation& ws) {
    edit_place(ws, {.id = "TLocali", .caption = "Localidad", .help_topic = 40019}, localities, {.mode = "INS"});
}

}  // namespace qev::suite
