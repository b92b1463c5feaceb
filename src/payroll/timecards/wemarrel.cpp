// The printouts and exports of the time cards and clock marks of a period and a range of employees. The report kind
// decides, at once, which fields show and which buttons serve; a disabled button keeps its menu entry.
#include "platform/core/services.h"
#include "platform/screens/parameter_panel.h"
#include "programs/employees.h"
#include "programs/site.h"
#include "programs/timecards.h"
#include "schema/employees.h"

namespace qev::own {
namespace {

// The kind stays within this panel: it selects the fields, the buttons and the report, and is not
// itself passed to any report.
constexpr int cards = 1, hours_to_pay = 2, marks_control = 4, valued_hours = 15;

// The year counts too: January of one year and January of the next are different months. So are
// the 31st of January and the 1st of February, though only a day apart.
bool same_month(Date from, Date to) {
    return from.year() == to.year() && from.month() == to.month();
}

}  // namespace

void wemarrel(Workstation& ws) {
    ParameterPanel panel{ws, {.id = "WEMarRel", .caption = "Emisión Marcas de Reloj", .help_topic = 40084}};
    Date from = ws.today(), to = ws.today();
    int from_employee = 1, to_employee = 999999, kind = cards;
    Text remuneration = "T", detail = "S", on_schedule = "S", on_break = "S", on_errand = "N", cost_centre = "N";
    Text drive = "A", output = "SCR", file, format;
    Decimal hours, ceiling, error;
    int clock = 0;

    // The kind is held by reference and read at each call, so a field follows the choice as it
    // changes; the value compared with is copied, as the parameter is gone once this returns.
    const auto is = [&kind](int which) { return [&kind, which] { return kind == which; }; };
    panel.range_ends_captioned("a");
    panel.period(from, to);
    panel.range(from_employee, to_employee, "Funcionario", &Person::cod_per, wselpers);
    panel.choice(kind, "Reporte",
                 {{cards, "Tarjetas"},
                  {hours_to_pay, "Horas a liquidar"},
                  {marks_control, "Control de marcas"},
                  {valued_hours, "Exporta horas reloj valorizadas"}});
    panel.choice(remuneration, "Remuneración", {{"T", "Todas"}, {"M", "Mensual"}, {"R", "No Incluye Menusual"}})
        .shown_if([&kind] { return kind != valued_hours; });
    panel.check_box(detail, "Con Detalle").shown_if(is(hours_to_pay));
    panel.note("Incluye :").shown_if(is(marks_control));
    panel.check_box(on_schedule, "Entradas y Salidas").shown_if(is(marks_control));
    panel.check_box(on_break, "Descanso Intermedio").shown_if(is(marks_control));
    panel.check_box(on_errand, "En Comisión").shown_if(is(marks_control));
    panel.check_box(cost_centre, "Centros de Costos").shown_if(is(marks_control));
    panel.field(drive, "Unidad de Disco Archivo Externo", text(1)).capitals().shown_if(is(valued_hours));
    // Nothing else here sets clock. Zero or not, it decides which card report runs, whether cards
    // can be exported, and which checks apply.
    panel.on_start([&] { pifsist(ws, "REL", clock); });

    // To the printer or the screen, to the spreadsheet, or to a file chosen now.
    const auto routed = [&](const std::function<void(const Text&, const Text&, Output)>& report) {
        // The user may leave the file blank; then no report is run, and no error is shown.
        if (output == "XLS") {
            wexpxls(ws, file, format);
            if (!is_blank(file)) report(file, format, Output::file);
        } else if (output == "MSE") {
            // No file name goes with this one: the format alone tells the report where it is
            // going.
            report("", "MSE", Output::file);
        } else {
            report("", "", output == "PRN" ? Output::printer : Output::screen);
        }
    };
    const auto export_valued_hours = [&] {
        // Has to come first: it fills in the hours and the ceiling that pexphrl is given. An error
        // other than zero stops here, before a file is asked for.
        xinthrl(ws, from, to, from_employee, to_employee, drive, hours, ceiling, error);
        require(error.is_zero(), "Error al abrir el archivo");
        if (output == "MSE") {
            pexphrl(ws, hours, ceiling, "", "MSE", Output::file);
            return;
        }
        // Any output but MSE ends in a chosen file. That includes the SCR of the hidden confirm
        // command, which stays enabled for this kind of report.
        wexpxls(ws, file, format);
        if (!is_blank(file)) pexphrl(ws, hours, ceiling, file, format, Output::file);
    };
    const auto issue = [&] {
        const char* const other_month = "Solo se permite periodo rango de fechas dentro del mismo mes";
        require(from <= to, "Verificar período");
        // With clock at 0, cards from 20 January to 5 February are accepted; with any other value
        // they are refused.
        require(!(kind == cards && clock != 0 && !same_month(from, to)), other_month);
        require(from_employee <= to_employee, "Verificar rango de funcionarios");
        // Serves the reports that take just the period, the employees and the remuneration. Those
        // with further arguments, phsaliq and pmarrel, are called through routed directly.
        const auto in_range = [&](const auto& report) {
            routed([&](const Text& to_file, const Text& in_format, Output as) {
                report(ws, from, to, from_employee, to_employee, remuneration, to_file, in_format, as);
            });
        };
        switch (kind) {
        case cards:
            if (clock == 0) {
                // Takes the output code itself and does not pass through routed. Exports are
                // disabled in this case, so the code is SCR or PRN.
                rtarrel(ws, from, to, from_employee, to_employee, remuneration, output);
            } else {
                in_range(ptarfun);
            }
            return;
        case hours_to_pay:
            // Holds whatever the value of clock, unlike the check for cards above.
            require(same_month(from, to), other_month);
            routed([&](const Text& to_file, const Text& in_format, Output as) {
                phsaliq(ws, from, to, from_employee, to_employee, detail, remuneration, to_file, in_format, as);
            });
            return;
        case marks_control:
            // With clock at 0, a report with no box ticked is let through.
            require(!(clock != 0 && on_schedule == "N" && on_break == "N" && on_errand == "N" && cost_centre == "N"),
                    "Debe incluir algun tipo de marca");
            // Only pmarrel is given the four boxes. With neither errands nor cost centres ticked,
            // pmarrelh runs instead and receives none of them.
            if (on_errand == "S" || cost_centre == "S") {
                routed([&](const Text& to_file, const Text& in_format, Output as) {
                    pmarrel(ws, from, to, from_employee, to_employee, on_schedule, on_break, on_errand, cost_centre,
                            remuneration, to_file, in_format, as);
                });
            } else {
                in_range(pmarrelh);
            }
            return;
        default: require(!is_blank(drive), "Verificar unidad de disco"); export_valued_hours();
        }
    };
    // The output has to be set before issue runs, because issue and routed read it from the shared
    // variable. Each button sets it anew, so nothing carries over from the last one pressed.
    const auto issue_to = [&](const char* kind_of_output) {
        return panel.checked([&output, kind_of_output, &issue] {
            output = kind_of_output;
            issue();
        });
    };
    const auto prints = [&kind] { return kind != valued_hours; };
    // Cards with clock at 0 go to rtarrel, which is given neither file nor format, so they have no
    // export.
    const auto exports = [&kind, &clock] { return kind != cards || clock != 0; };
    panel.on(command::confirm, issue_to("SCR")).hidden();
    panel.on(command::to_screen, issue_to("SCR")).tooltip("Emitir por Pantalla").enabled_if(prints);
    panel.on(command::to_printer, issue_to("PRN")).tooltip("Emitir por Impresora").enabled_if(prints);
    panel.on(command::to_file, issue_to("XLS")).tooltip("Exportar a Archivo").enabled_if(exports);
    panel.on(command::to_spreadsheet, issue_to("MSE")).tooltip("Enviar a Excel").enabled_if(exports);
    panel.action(command::choose).tooltip("Selecciuonar Funcionario");
    panel.action(command::exit).tooltip("Vuelve al Dialogo Anterior");
    panel.action(command::help).tooltip("Ayuda sobre este Dialogo");
    panel.run();
}

}  // namespace qev::own
