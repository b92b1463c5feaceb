// wmayorpa and wcualmay: the ledger of one account, at once in its own currency or after asking which.
#include "accounting/reports/report_panels.h"
#include "programs/statements.h"
#include "suite/chart/line_balances.h"

namespace qev::suite {
namespace {

// Serves both programs. The last argument decides whether the user may choose the modality and the
// detail or gets the defaults.
void ask_ledger(Workstation& ws, ScreenOptions options, Decimal code, bool offers_choice) {
    const auto account = viewed_account(ws.db, code);
    // Without an account there is nothing to ask, and the panel is never opened.
    if (!account) return;
    ReportScope scope = fiscal_year_to_date(ws);
    // Without a choice on offer, this is the modality printed: ME for an account in foreign
    // currency, MN for the rest.
    Text modality = is_foreign(*account) ? "ME" : "MN";
    Text with_detail = "S";

    options.help_topic = 40289;
    options.banner = account_title(*account);
    ParameterPanel panel{ws, std::move(options)};
    panel.period(scope.from, scope.to);
    ask_branches(panel, scope);
    if (offers_choice) {
        std::vector<Choice> modalities{{"MN", "Moneda Nacional"}, {"DO", "Dólares"}, {"ND", "Nacional y Dólares"}};
        // These two make sense for a foreign account alone, so it offers five modalities and any
        // other account three.
        if (is_foreign(*account))
            modalities.insert(modalities.end(), {{"ME", "Moneda Extranjera"}, {"ED", "Extranjera y Dólares"}});
        panel.choice(modality, "Modalidad", std::move(modalities));
        panel.check_box(with_detail, "Detalle de Comprobante");
    }
    check_period(panel, scope);
    check_branches(panel, scope);

    panel.prints([&](Output output) {
        // The ledgers take a range of accounts. Passing the code twice narrows it to this one.
        const auto print = [&](const auto& ledger) {
            ledger(ws, code, code, scope.from, scope.to, modality, scope.from_branch, scope.to_branch, output);
        };
        // ND and ED show two currencies and have their own pair of ledgers. The first of each pair
        // prints the detail. Since with_detail starts at S, wmayorpa always ends in rmayoud.
        if (modality == "ND" || modality == "ED")
            print(with_detail == "S" ? rmayord : rmayor);
        else
            print(with_detail == "S" ? rmayoud : rmayou);
    });
    panel.exports([&](const Text& file, const Text& format) {
        pexpmay(ws, code, code, scope.from, scope.to, scope.from_branch, scope.to_branch, file, format, Output::file);
    });
    panel.run();
}

}  // namespace

void wmayorpa(Workstation& ws, Decimal posting_code) {
    ask_ledger(ws, {.id = "WMayorPa", .caption = "Mayor de la Cuenta"}, posting_code, false);
}

void wcualmay(Workstation& ws, Decimal posting_code) {
    ask_ledger(ws, {.id = "WCualMay", .caption = "Mayores de la Cuenta"}, posting_code, true);
}

}  // namespace qev::suite
