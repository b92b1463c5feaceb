// Asks for a posting code to be replaced by another over a period.
#include "accounting/maintenance/run_panel.h"
#include "platform/core/mask.h"
#include "platform/tables/database.h"
#include "programs/accounting_preferences.h"
#include "programs/journal_maintenance.h"
#include "schema/chart.h"

namespace qev::own {
namespace {

// Only an answer of S counts; any other, an empty one included, means no.
bool makes_automatic_entries(Workstation& ws, const Text& circuit) {
    Text answer;
    pgenera(ws, circuit, answer);
    return answer == "S";
}

// What two headings must have in common for the lines of one to pass to the other.
std::tuple<int, Text, Text> nature_of(Database& db, Decimal posting_code, const Text& when_missing) {
    const std::optional<Imputa> account = db.find(imputa, posting_code);
    require(account.has_value(), when_missing);
    const Rubros heading = db.find_or_blank(rubros, account->cod_rubro);
    // The three values are compared as a whole, so a difference in any one of them denies the
    // replacement.
    return {heading.cod_moneda, heading.dif_cambio, heading.tipo_cta_r};
}

}  // namespace

void wremimpu(Workstation& ws) {
    // Read once, before the panel opens; one of the two circuits is enough to bar the replacement.
    const bool is_barred = makes_automatic_entries(ws, "COM") || makes_automatic_entries(ws, "VEN");
    Decimal old_code, new_code;
    Date from, to;

    RunPanel panel{ws, {.id = "WRemImpu", .caption = "Reemplaza Imputación", .help_topic = 40306}};
    panel.field(old_code, "Imputación Actual", &Imputa::cod_imputa);
    panel.field(new_code, "Reemplazar Por", &Imputa::cod_imputa);
    panel.dates(from, to);
    panel.check([&] {
        if (!is_barred) return;
        // No field can lift this bar, so the panel closes instead of waiting for a correction.
        panel.close();
        refuse("No Permite Remplazar estando instalado Compras o Ventas");
    });
    panel.check([&] {
        // The old code is looked up first, so its message is the one shown when both are missing.
        const auto old_nature = nature_of(ws.db, old_code, "No encontro Imputación Actual");
        require(nature_of(ws.db, new_code, "No encontro Nueva Imputación") == old_nature,
                "Remplazo denegado por incompatilidad entre rubros");
    });
    panel.runs([&] {
        const Text event = Text{"Reemplaza Imputación %1 por %2 período %3"}.arg(masked(old_code, "9999.99").trimmed(),
                                                                                 masked(new_code, "9999.99").trimmed(),
                                                                                 audit_period(from, to, " - "));
        // premimpu returns at once when both codes are equal, but the audit line is written all
        // the same.
        panel.audited(event, [&] { premimpu(ws, old_code, new_code, from, to); });
    });
    panel.run();
}

}  // namespace qev::own
