// The headings of the chart, at all five levels: adds, edits and deletes them.
#include "suite/chart/heading_form.h"

namespace qev::suite {

void tplanct(Workstation& ws) {
    TransactionForm form{ws, {.id = "TPlanCt", .caption = "Rubros", .help_topic = 9028, .header = Header::company}};
    declare_heading(ws, form.level(rubros), 0);
    form.run();
}

}  // namespace qev::suite
