// The balance sheet followed by the income statement, in one printout or one export.
#include "accounting/statements/statement_layouts.h"
#include "platform/exporting/export.h"
#include "programs/printing.h"

namespace qev::suite {
namespace {

// Works out the heading balances once and lays out both statements from that single set, so the
// two halves rest on the same figures. An export gets one flat table in which each row carries the
// name of its statement. Otherwise two print functions write in turn to one shared report.
constexpr char title[] = "Estado de Situación y Resultados";

struct Row : StatementRow {
    Text statement;
};

void declare_columns(Export<Row>& sheet, StatementColumns columns) {
    const auto amounts_in = [&](const Text& caption, Decimal Amounts::*currency) {
        // Copies currency, because the sheet calls this reader during run, after amounts_in has
        // returned. A row without amounts yields no value rather than a zero.
        const auto read = [=](const Row& row) {
            return row.amounts ? std::optional{*row.amounts.*currency} : std::nullopt;
        };
        sheet.column(caption, read, number(15, 2));
    };
    sheet.column("Estado", &Row::statement, text(30));
    // A heading of 0 is exported as no value.
    sheet.column(
        "Rubro", [](const Row& row) { return row.heading ? std::optional{row.heading} : std::nullopt; }, number(9));
    sheet.column("Detalle", &Row::caption, text(48));
    if (columns.national) amounts_in("Moneda Nac.", &Amounts::national);
    if (columns.foreign) amounts_in("Moneda Ext.", &Amounts::foreign);
    if (columns.dollars) amounts_in("Convertida", &Amounts::dollars);
}

std::vector<Row> both_statements(const std::vector<HeadingBalance>& balances, StatementColumns columns) {
    std::vector<Row> rows;
    for (const StatementRow& row : balance_sheet(balances, columns)) rows.push_back({row, "Situación Patrimonial"});
    for (const StatementRow& row : income_statement(balances, columns)) rows.push_back({row, "Estado de Resultados"});
    // Gap rows are dropped here, once both statements are joined, so the table runs on without
    // them.
    std::erase_if(rows, [](const Row& row) { return row.kind == StatementRow::Kind::gap; });
    return rows;
}

}  // namespace

void pexpesr(Workstation& ws, Date from, Date to, int from_branch, int to_branch, const Text& currency_kind,
             const BalanceMatrix& matrix, int headings, const Text& file, const Text& format, Output output) {
    // The dates and branches select nothing here: they only reach the captions and the print
    // functions, while the figures depend on matrix and headings.
    const std::vector<HeadingBalance> balances = heading_balances(ws.db, matrix, headings);
    const StatementColumns columns{currency_kind};
    const Text period = period_text(ws, from, to);

    if (const Destination destination{file, format}; destination.is_export()) {
        const Text scope = Text{"Del %1, sucursales %2 a %3"}.arg(period).arg(from_branch).arg(to_branch);
        Export<Row> sheet{ws, destination, {issued_by(ws), title, scope}};
        declare_columns(sheet, columns);
        return sheet.run(both_statements(balances, columns));
    }
    Report report{ws, {title, output}};
    print_balance_sheet(report, balances, columns, period, from_branch, to_branch);
    // A cancelled first statement skips the second, but the report is still finished.
    if (!report.cancelled()) print_income_statement(report, balances, columns, period, from_branch, to_branch);
    report.finish();
}

}  // namespace qev::suite
