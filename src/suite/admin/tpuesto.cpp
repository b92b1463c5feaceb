// Edits a workstation's description, branch, sector and section. Given no name, those of this one.
#include "suite/admin/workstation_form.h"

namespace qev::suite {

void tpuesto(Workstation& ws, const Text& workstation) {
    run_workstation_form(ws, "TPuesto", is_blank(workstation) ? ws.name : workstation);
}

}  // namespace qev::suite
