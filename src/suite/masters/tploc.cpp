// Edits a locality.
#include "suite/masters/named_record.h"

namespace qev::suite {

void tploc(Workstation& ws, int locality) {
    edit_place(ws, {.id = "TPLoc", .caption = "Localidad", .help_topic = 40019}, localities, {locality, "UPD"});
}

}  // namespace qev::suite
