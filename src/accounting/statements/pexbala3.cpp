// Exports the analytic balance in national currency and dollars, and its accounts in their own currency too.
#include "accounting/statements/analytic_export.h"
#include "platform/tables/database.h"
#include "schema/currencies.h"

namespace qev::own {
namespace {

void declare_amounts(AnalyticExport& sheet) {
    const std::pair<Text, HeadingLevel> levels[]{{"Cap", HeadingLevel::chapter},
                                                 {"SubC", HeadingLevel::sub_chapter},
                                                 {"Rub", HeadingLevel::heading},
                                                 {"SubR", HeadingLevel::sub_heading},
                                                 {"Cue", HeadingLevel::account}};
    for (const auto& [name, level] : levels) {
        add_level_column(sheet, name + "_MN", level, &Amounts::national);
        // Only accounts get a column in their own currency, which makes eleven amount columns in
        // all.
        if (level == HeadingLevel::account) add_level_column(sheet, name + "_MO", level, &Amounts::foreign);
        add_level_column(sheet, name + "_DO", level, &Amounts::dollars);
    }
}

}  // namespace

void pexbala3(Workstation& ws, Date, Date, int, int, const BalanceMatrix& matrix, int headings,
              const Text& balance_kind, const Text& file, const Text& format, Output) {
    std::map<int, std::optional<Decimal>> last_posting_code;
    // Later codes overwrite earlier ones, so a heading with several posting codes keeps the last
    // one walked: with 5 and then 8, it keeps 8.
    for (const Imputa& account : ws.db.walk(imputa).after(0)) last_posting_code[account.cod_rubro] = account.cod_imputa;
    std::map<int, Text> symbols;
    for (const Moneda& currency : ws.db.walk(moneda)) symbols[currency.cod_moneda] = currency.simbolo_mo;

    const auto posting_code = [&](const AnalyticExportRow& row) {
        // The row of the result shows its own code, even when that is 0. A heading without posting
        // codes gets an empty entry from the map, hence an empty cell.
        return row.result_account ? row.result_account : last_posting_code[row.cod_rubro];
    };
    const auto symbol = [&](const AnalyticExportRow& row) {
        // The result belongs to no single currency and shows no symbol. A currency code that the
        // table lacks also gives a blank one.
        return row.result_account ? Text{} : symbols[row.cod_moneda];
    };

    // The column readers hold the maps above by reference, so the maps must live until the export
    // is finished.
    AnalyticExport sheet{ws, {file, format}};
    sheet.column("Imputacion", &Rubros::cod_rubro, number(9));
    sheet.column("Rubro", posting_code, number(7, 2));
    sheet.column("Detalle", &Rubros::nom_rubro, text(30));
    declare_amounts(sheet);
    sheet.column("Moneda", symbol, text(5));
    // A heading stays when any one of the three amounts is not zero, so one whose national balance
    // is zero can still appear for its dollars. The same test decides on the row of the result.
    export_analytic_balance(ws, sheet, heading_balances(ws.db, matrix, headings), balance_kind,
                            {&Amounts::national, &Amounts::foreign, &Amounts::dollars});
}

}  // namespace qev::own
