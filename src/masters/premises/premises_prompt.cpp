#include "masters/premises/premises_prompt.h"

#include "schema/company.h"
#include "schema/premises.h"

namespace qev {

void show_premises(Screen& prompt, int& premises, Text label) {
    prompt.field(premises, std::move(label), &Locale::cod_local).display_only().help(50242).shows(sucu, &Sucu::sucunom);
}

}  // namespace qev
