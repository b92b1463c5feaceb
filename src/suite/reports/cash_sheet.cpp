/*
 * Reads the lines of the cash journal with one query, in the currency of each line's account, and
 * either keeps them one by one or sums them by day, currency and posting code. The printed sheet
 * and the export take their rows from the same cash_rows, so they agree on the selection and
 * differ in columns. The line details are added in both only when the selection is line by line.
 */
#include "suite/reports/cash_sheet.h"

#include "platform/exporting/export.h"
#include "platform/printing/listing.h"
#include "platform/tables/database.h"
#include "schema/currencies.h"
#include "schema/journal.h"
#include "suite/reports/report_columns.h"

namespace qev {
namespace {

// The rows are built by position in cash_lines, so the order of these fields must match the values
// given there. Deriving from Turnover is what lets summed_by add the rows up.
struct CashRow : Turnover {
    Date day{};
    int currency{};
    Text currency_name{};
    Decimal cod_imputa{};
    Text nom_rubro{};
    // These say nothing in the sum of several lines.
    int entry{};
    int branch{};
    int cashier{};
    Text voucher{};
    Text line_conce{};
};

using CashRows = std::vector<CashRow>;

// An account without a currency is in the national one.
CashRows cash_lines(Database& db, const CashSelection& selection) {
    // The names bind by position to the fields of CashSelection, so a change of order there must
    // be repeated here.
    const auto& [scope, currencies, cashiers, line_by_line] = selection;
    CashRows rows;
    db.select(
        R"(SELECT s.*, m.nom_moneda
                 FROM (SELECT c.fecha_asie, COALESCE(NULLIF(r.cod_moneda, 0), ?) AS currency, l.cod_imputa, r.nom_rubro,
                              c.nro_asient, l.rengsucu, c.usuacod, l.asto_compr, l.line_conce,
                              l.debe_haber, l.imp_mn, l.imp_me, l.nro_renglo
                       FROM cabast c
                       JOIN linast l ON l.nro_asient = c.nro_asient
                       LEFT JOIN imputa i ON i.cod_imputa = l.cod_imputa
                       LEFT JOIN rubros r ON r.cod_rubro = i.cod_rubro
                       WHERE c.tipo_diari = ? AND c.fecha_asie BETWEEN ? AND ? AND c.usuacod BETWEEN ? AND ?
                         AND l.rengsucu BETWEEN ? AND ?) s
                 LEFT JOIN moneda m ON m.cod_moneda = s.currency
                 WHERE s.currency BETWEEN ? AND ?
                 ORDER BY s.fecha_asie, s.currency, s.nro_asient, s.nro_renglo)",
        {national_currency, cash_journal, scope.from, scope.to, cashiers.from, cashiers.to, scope.from_branch,
         scope.to_branch, currencies.from, currencies.to},
        [&](const SqlRow& row) {
            // A null or zero account currency has already become the national one in the query, as
            // has that of a posting code missing from the chart, whose line the left joins keep.
            const int currency = row.integer(1);
            // Column 10 is imp_mn and column 11 imp_me: a line in the national currency takes the
            // first, one in another currency the second.
            const Decimal amount = row.decimal(currency == national_currency ? 10 : 11);
            rows.push_back({Turnover::on_side(row.text(9), amount), row.date(0), currency, row.text(13), row.decimal(2),
                            row.text(3), row.integer(4), row.integer(5), row.integer(6), row.text(7), row.text(8)});
        });
    return rows;
}

CashRows cash_rows(Database& db, const CashSelection& selection) {
    CashRows lines = cash_lines(db, selection);
    if (selection.line_by_line) return lines;
    // Day and currency lead the key, so the summed rows keep the order that the printed groups
    // need. Line by line, the query's own order does the same, followed by entry and line number.
    return summed_by(lines, [](const CashRow& row) { return std::tuple{row.day, row.currency, row.cod_imputa}; });
}

// Takes the type that the listing and the export have in common, so both get the same columns.
void line_columns(Tabulation<CashRow>& table) {
    table.column("Asiento", &CashRow::entry, number(6));
    table.column("Suc.", &CashRow::branch, number(3));
    table.column("Cajero", &CashRow::cashier, number(3));
    table.column("Comprobante", &CashRow::voucher, text(22));
    table.column("Concepto", &CashRow::line_conce, text(30));
}

}  // namespace

void print_cash_sheet(Workstation& ws, const CashSelection& selection, CashColumns columns, Output output) {
    const auto& [scope, currencies, cashiers, line_by_line] = selection;
    Listing<CashRow> listing{ws, "Planilla Diaria de Caja", output};
    listing.subtitle(scope_caption(ws, scope) + range_caption("Monedas", currencies.from, currencies.to) +
                     range_caption("Cajeros", cashiers.from, cashiers.to));
    // The group's text holds the currency as well as the day, so one day with two currencies gives
    // two groups, each totalled in its own currency.
    listing.group_by("Día", [](const CashRow& row) {
        return Text{date_to_long_text(row.day) + " - Moneda " + code_and_name(row.currency, row.currency_name)};
    });
    // A total over all groups would add amounts of different currencies.
    listing.without_grand_total();
    if (line_by_line) line_columns(listing);
    account_columns(listing, Captions::printed);
    if (columns == CashColumns::two) {
        debit_and_credit_columns(listing, Captions::printed);
    } else {
        // A row with 100.00 of debits and 30.00 of credits shows 70.00 here, against both amounts
        // in the two-column form.
        listing.column("Importe", &CashRow::balance, number(14, 2)).total();
    }
    listing.run(cash_rows(ws.db, selection));
}

// There is no choice of columns here: debits and credits are exported apart. Day and currency,
// which head the groups in print, become columns of each row.
void export_cash_sheet(Workstation& ws, const CashSelection& selection, const Destination& destination) {
    Export<CashRow> sheet{ws, destination};
    sheet.column("Fecha", &CashRow::day, date());
    sheet.column("Moneda", &CashRow::currency, number(2));
    if (selection.line_by_line) line_columns(sheet);
    account_columns(sheet, Captions::exported);
    debit_and_credit_columns(sheet, Captions::exported);
    sheet.run(cash_rows(ws.db, selection));
}

}  // namespace qev
