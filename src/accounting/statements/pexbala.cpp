// Exports the analytic balance in one currency.
#include "accounting/statements/analytic_export.h"

namespace qev::own {

void pexbala(Workstation& ws, Date, Date, int, int, const BalanceMatrix& matrix, int headings,
             const Text& currency_kind, const Text& balance_kind, const Text& file, const Text& format, Output) {
    // Any kind but "D" shows national amounts here, but currencies_of_kind names no currency for
    // an unknown kind, and the sheet then gets no rows.
    const BalanceCurrency currency = currency_kind == "D" ? &Amounts::dollars : &Amounts::national;
    AnalyticExport sheet{ws, {file, format}};
    sheet.column("Imputacion", &Rubros::cod_rubro, number(9));
    sheet.column("Detalle", &Rubros::nom_rubro, text(30));
    // One column for each level, all in the same currency: a sub-chapter of 120 shows 120 under
    // its own column and zero under the other four.
    add_level_column(sheet, "Capitulo", HeadingLevel::chapter, currency);
    add_level_column(sheet, "SubCapitulo", HeadingLevel::sub_chapter, currency);
    add_level_column(sheet, "Rubro", HeadingLevel::heading, currency);
    add_level_column(sheet, "SubRubro", HeadingLevel::sub_heading, currency);
    add_level_column(sheet, "Cuenta", HeadingLevel::account, currency);
    export_analytic_balance(ws, sheet, heading_balances(ws.db, matrix, headings), balance_kind,
                            currencies_of_kind(currency_kind));
}

}  // namespace qev::own
