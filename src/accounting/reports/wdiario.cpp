// Asks for the journal book, of one journal or of several.
#include "accounting/reports/report_panels.h"
#include "programs/accounting_reports.h"
#include "schema/journal.h"

namespace qev::own {

void wdiario(Workstation& ws) {
    // Works back from the first of this month: on 15 May it gives 30 April, and the next line then
    // finds 1 April. The panel thus offers the whole of last month, also in January, when it falls
    // in the previous year.
    const Date last_month_end = start_of_month(ws.today()) - 1;
    ReportScope scope{start_of_month(last_month_end), last_month_end};
    auto& [from, to, from_branch, to_branch] = scope;
    // Both ends start at the general journal, so a user who changes nothing gets the book of one
    // journal.
    int from_journal = general_journal, to_journal = general_journal;
    Text currency_kind = "N";

    ParameterPanel panel{ws, {.id = "WDiario", .caption = "Diario", .help_topic = 40290}};
    panel.period(from, to);
    ask_branches(panel, scope);
    panel.field(from_journal, "Diario", number(1));
    panel.up_to(to_journal);
    panel.choice(currency_kind, "Moneda ", {{"N", "Moneda Nacional"}, {"D", "Dolares USA"}});

    check_period(panel, scope);
    check_branches(panel, scope);
    panel.check_order(from_journal, to_journal, "Verificar Rango Tipo de Diario");
    // Tests one end of the range on each side. Together with the order check above this keeps both
    // inside: 3 to 9 fails here, and 4 to 2 fails there.
    panel.check([&] { return from_journal >= general_journal && to_journal <= cost_of_sales_journal; },
                "Tipo de Diario 1 a 5");

    panel.prints([&](Output output) {
        // The choice depends on the range and not on a field of its own. Journals 2 to 2 give the
        // book of one journal, and 2 to 3 the mixed book.
        if (from_journal == to_journal) {
            rdiario(ws, from, to, from_journal, from_branch, to_branch, currency_kind, output);
        } else {
            rdiarvar(ws, from, to, from_journal, to_journal, from_branch, to_branch, currency_kind, output);
        }
    });
    panel.exports([&](const Text& file, const Text& format) {
        // Takes the range as it stands, whether it holds one journal or several. The currency is
        // not among the arguments, so that choice concerns the printed books.
        pediacon(ws, from, to, from_journal, to_journal, from_branch, to_branch, file, format, Output::file);
    });
    panel.action(command::to_screen).tooltip("Desplegar por Pantalla");
    panel.action(command::choose).tooltip("Seleccionar Sucursal");
    panel.run();
}

}  // namespace qev::own
