// Whether the purchases ("COM") or the sales ("VEN") circuit generates automatic entries: "S" or "N".
#include "platform/core/workstation.h"
#include "platform/tables/database.h"
#include "schema/accounting_preferences.h"
#include "schema/chart.h"
#include "schema/site.h"

namespace qev::own {
namespace {

// Every slot from `first` to `last`, both included, must exist and its posting code must lead to a
// heading other than 0. A posting code missing from the chart reads as blank and so fails too. The
// first failure ends the search.
bool slots_are_set(Database& db, int first, int last) {
    for (int item = first; item <= last; ++item) {
        const auto slot = db.find(conaut, preferences_key, item);
        if (!slot || db.find_or_blank(imputa, slot->cod_imputa).cod_rubro == 0) return false;
    }
    return true;
}

// A circuit other than the two known ones counts as not set.
bool circuit_is_set(Database& db, const Text& circuit) {
    if (circuit == "COM") return slots_are_set(db, first_purchases_slot, last_purchases_slot);
    return circuit == "VEN" && slots_are_set(db, first_sales_slot, last_sales_slot);
}

}  // namespace

void pgenera(Workstation& ws, const Text& circuit, Text& answer) {
    answer = ws.db.exists(sisimp, site_key, "CON") && circuit_is_set(ws.db, circuit) ? "S" : "N";
}

}  // namespace qev::own
