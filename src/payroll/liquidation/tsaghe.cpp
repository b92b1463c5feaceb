// The figures of liquidations made outside the system: an employee chosen above, his lines by date below.
#include "platform/core/date.h"
#include "platform/screens/transaction_form.h"
#include "programs/employees.h"
#include "programs/liquidation.h"
#include "programs/startup.h"
#include "schema/employees.h"
#include "schema/liquidation.h"

namespace qev::own {
namespace {

// "Liq.Ext. 31/01/02 Fun. 5 Lic. 3": the leave days to the nearest whole day.
Text audit_text(const Aghe& line) {
    const Decimal days = line.licdige.rounded(0, Rounding::half_away_from_zero);
    return "Liq.Ext. " + date_to_text(line.aghefecha) + " Fun. " + Text::number(line.cod_per) + " Lic. " + days.text();
}

}  // namespace

void tsaghe(Workstation& ws) {
    TransactionForm form{ws,
                         {.id = "TSAgHE",
                          .caption = "Acumulado Ant. Agui. y H.Ext.",
                          .help_topic = 91,
                          .header = Header::login,
                          .banner = " Liquidaciones Externas ",
                          .qev_as_a_word = true}};

    // The employee is only chosen here: none is added, changed or deleted.
    auto& employee = form.level(person);
    const Person& chosen = employee.row();
    employee.key(&Person::cod_per, "Funcionario")
        .rule([&] { require(!employee.is_new(), "No se puede Dar Alta un funcionario"); })
        .at_least(1, "Campo Código de Personal fuera del rango");
    employee.field(&Person::prinom_per, "").display_only().capitals().same_line();
    employee.field(&Person::segnom_per, "").display_only().capitals().same_line();
    employee.field(&Person::priape_per, "").display_only().capitals().same_line();
    employee.picks_only();
    employee.before_write([&] {
        int code = chosen.cod_per;
        after_employee_update(ws, code);
    });
    employee.select_with(wselpers);
    employee.selects_nearest_row();
    employee.deletion_guard([] { refuse("No se puede Borra un  funcionario"); });

    // The audit row of a line comes first, by itself: it stays when the line is then refused. A line goes out with
    // its audit row.
    auto& lines = form.grid(aghe, &employee);
    const Aghe& line = lines.row();
    lines.key(&Aghe::aghefecha, "Fecha");
    lines.field(&Aghe::licdige, "Dia/Lic").mask("99.99").at_least(Decimal{}, "Campo LicDiGe fuera del rango");
    lines.field(&Aghe::licdigeotr, "DiO/Lic").mask("99.99");
    lines.field(&Aghe::aghora, "Dias T.").mask("9999999.99");
    lines.field(&Aghe::aghehoras, "H.Extras").mask("9999999.99");
    lines.field(&Aghe::agheaguin, "Aguinal.C/Ap.").mask("99,99,999.99");
    lines.field(&Aghe::agheagsa, "Aguinal.S/Ap.").mask("99,99,999.99");
    lines.field(&Aghe::agirp, "% IRP").mask("999.9999");
    lines.field(&Aghe::agimfason, "Façon").mask("999999999.99");
    lines.field(&Aghe::agirpfanti, "Anticipo de IRPF").mask("999999999.99");
    lines.field(&Aghe::agirpfimpo, "IRPF Imponible").mask("999999999.99");
    lines.field(&Aghe::agirpfdedu, "IRPF Deducciones").mask("999999999.99");
    lines.before_write([&] { paudit(ws, form.context().user, audit_text(line)); });
    lines.on_delete([&] { paudit(ws, form.context().user, audit_text(line)); });

    form.action(command::select).tooltip("Panel de Selección");
    form.run();
}

}  // namespace qev::own
