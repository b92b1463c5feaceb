// Edits one heading.
#include "suite/chart/heading_form.h"

namespace qev::suite {

// A heading other than 0 fixes the key, so the user cannot move on to another one.
void tpplan(Workstation& ws, int heading) {
    TransactionForm form{ws, {.id = "TPPlan", .caption = "Rubro", .help_topic = 9028, .header = Header::company}};
    declare_heading(ws, form.record(rubros), heading);
    form.run();
}

}  // namespace qev::suite
