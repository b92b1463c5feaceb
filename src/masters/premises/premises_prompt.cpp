/*
 * Shows the code of a premises, closed to editing, and beside it the name of the branch that has
 * the same code.
 */
#include "masters/premises/premises_prompt.h"

#include "platform/tables/database.h"
#include "schema/company.h"
#include "schema/premises.h"

namespace qev {

// The name function keeps a reference to `premises`, so that variable must live as long as the
// prompt.
void show_premises(Screen& prompt, int& premises, Text label) {
    prompt.field(premises, std::move(label), &Locale::cod_local).display_only().help(50242);
    const auto name = [&] { return prompt.workstation().db.find_or_blank(sucu, premises).sucunom; };
    prompt.display({}, type_of(&Sucu::sucunom), name).capitals().same_line();
}

}  // namespace qev
