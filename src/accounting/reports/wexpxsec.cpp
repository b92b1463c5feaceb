// Asks for the text file of balances by sector and section.
#include "accounting/reports/report_panels.h"
#include "programs/accounting_reports.h"

namespace qev::own {
namespace {

// Tells pexpxsec which of the two levels to total by. It is used when exactly one of them was
// asked for.
constexpr int sector_level = 1;
constexpr int section_level = 2;

// The month fields accept two digits, so 0 or 13 can be entered and has to be refused here.
bool is_month(int number) {
    return number >= 1 && number <= 12;
}

}  // namespace

void wexpxsec(Workstation& ws) {
    // The period runs from the month in which the fiscal year starts to last month. Stepping back
    // with a date takes care of the year: in January 2025 the end becomes month 12 of 2024.
    const Date year_start = fiscal_year_start(ws.db), last_month = add_months(ws.today(), -1);
    int from_month = year_start.month(), from_year = year_start.year();
    int to_month = last_month.month(), to_year = last_month.year();
    Text by_sector = "S", by_section = "S", separator = ",", file = "A:\\QEV.TXT", times_100 = "N", with_closing = "N";

    ParameterPanel panel{ws, {.id = "WExpxSec", .caption = "Exporta a Modelo Frances", .help_topic = 40406}};
    panel.note("Período");
    panel.field(from_month, "Mes", number(2)).same_line();
    panel.field(from_year, "Año", number(4)).same_line();
    panel.field(to_month, "Mes", number(2)).same_line();
    panel.field(to_year, "Año", number(4)).same_line();
    panel.field(by_sector, "Totaliza por Sector", text(1)).yes_or_no();
    panel.field(by_section, "Sección", text(1)).yes_or_no().same_line();
    panel.choice(separator, "Separador de Campos", {{",", "Coma"}, {".", "Punto"}, {";", "Punto y Coma"}});
    panel.field(file, "Nombre de Archivo", text(15)).capitals();
    panel.choice(times_100, "Multiplica Importes X 100", {{"N", "No"}, {"S", "Si"}});
    panel.check_box(with_closing, "Incluye Cierre");

    // Both months are tested in one check, so an error in either gives the same message.
    panel.check([&] { return is_month(from_month) && is_month(to_month); }, "Verificar Mes");
    panel.check_order(from_year, to_year, "Verificar Año");
    panel.check([&] { return !is_blank(file); }, "Verificar Nombre de Archivo");

    // This panel asks for the file itself, so it has one action to run in place of separate ones
    // for printing and exporting.
    panel.runs([&] {
        // Two answers give four cases. Equal answers mean both levels or neither: "S" and "S" go
        // to pexpxsys, "N" and "N" to pexpxnul.
        if (by_sector == by_section) {
            // The two functions can be chosen in one expression because they have the same
            // signature. If one gains a parameter, this line no longer compiles.
            const auto& write = by_sector == "S" ? pexpxsys : pexpxnul;
            write(ws, from_month, from_year, to_month, to_year, separator, file, times_100, with_closing);
        } else {
            // The answers differ here, so looking at `by_sector` settles both: "S" means totals by
            // sector alone, "N" by section alone.
            pexpxsec(ws, from_month, from_year, to_month, to_year, separator, file,
                     by_sector == "S" ? sector_level : section_level, times_100, with_closing);
        }
    });
    panel.action(command::exit).tooltip("Vuelve al Dialogo Anterior");
    panel.action(command::help).tooltip("Ayuda sobre este Dialogo");
    panel.run();
}

}  // namespace qev::own
