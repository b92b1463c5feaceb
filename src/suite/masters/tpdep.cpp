// Adds, edits or deletes a department.
#include "suite/masters/named_record.h"

namespace qev::suite {

void tpdep(Workstation& ws, int department, const Text& mode) {
    edit_place(ws, {.id = "TPDep", .caption = "Departamento", .help_topic = 40010}, departments, {department, mode});
}

}  // namespace qev::suite
