// Adds a workstation.
#include "suite/admin/workstation_form.h"

namespace qev::suite {

void tlogin(Workstation& ws) {
    run_workstation_form(ws, "TLogin", {});
}

}  // namespace qev::suite
