/*
 * Sends the rows of analytic_balance to a sheet and closes with the result that the last of them
 * carries. The caller declares the columns first, with add_level_column for the amounts.
 */
#include "accounting/statements/analytic_export.h"

#include "platform/tables/database.h"
#include "programs/chart.h"
#include "schema/accounting_preferences.h"

namespace qev {
namespace {

AnalyticExportRow result_row(Workstation& ws, const Amounts& result) {
    AnalyticExportRow row;
    row.nom_rubro = "Resultado del Ejercicio";
    row.balances = result;
    // Set even when it is zero, because its mere presence marks the row of the result for the
    // column readers. With no account configured, the row keeps the general name.
    row.result_account = ws.db.find_or_blank(conaut, preferences_key, year_result_slot).cod_imputa;
    if (row.result_account->is_zero()) return row;
    ptrarub(ws, *row.result_account, row.cod_rubro);
    if (const auto heading = ws.db.find(rubros, row.cod_rubro)) row.nom_rubro = heading->nom_rubro;
    return row;
}

}  // namespace

void add_level_column(AnalyticExport& sheet, const Text& caption, HeadingLevel level, BalanceCurrency currency) {
    const auto read = [=](const AnalyticExportRow& row) -> std::optional<Decimal> {
        // The row of the result keeps the default level, chapter, so its amount lands there.
        if (row.level == level) return row.balances.*currency;
        return row.result_account ? std::nullopt : std::optional{Decimal{}};
    };
    sheet.column(caption, read, number(15, 2));
}

void export_analytic_balance(Workstation& ws, AnalyticExport& sheet, const std::vector<HeadingBalance>& balances,
                             const Text& balance_kind, const std::vector<BalanceCurrency>& currencies) {
    Amounts result;
    for (const AnalyticRow& row : analytic_balance(balances, balance_kind, currencies)) {
        result = row.result;
        if (!sheet.add({row})) break;
    }
    // Under kinds other than "P" the result stays zero, so no closing row is added.
    if (has_amount(result, currencies)) sheet.add(result_row(ws, result));
    sheet.finish();
}

}  // namespace qev
