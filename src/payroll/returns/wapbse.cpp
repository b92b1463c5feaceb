// Asks for the BSE's contributions sheet of a period, on the screen, the printer, a file or the spreadsheet.
#include "platform/core/services.h"
#include "platform/screens/parameter_panel.h"
#include "programs/returns.h"

namespace qev::own {
namespace {

constexpr Command graphic{.name = "Graphic", .bar = Bar::none};

}  // namespace

void wapbse(Workstation& ws) {
    const Date last_month_end = start_of_month(ws.today()) - 1;
    Date from = start_of_month(last_month_end), to = end_of_month(from);
    Text fewer_than_two_bases = "S", formula_80 = "S";
    Decimal two_minimum_wages, passed;
    Text output;
    Text file, format;  // the chooser's last answer, offered to it again

    ParameterPanel panel{ws, {.id = "WApBSE", .caption = "Planilla de Aportes B.S.E.", .help_topic = 40071}};
    panel.period(from, to);
    panel.check_box(fewer_than_two_bases, "Menos de 2 bases contributivas");
    panel.display({}, number(8, 2), [&] { return two_minimum_wages; }).mask("999,999.99").same_line();
    panel.note("aporta dos").same_line();
    panel.check_box(formula_80, "Incluye haberes con formula de liquidación 80");
    panel.check_order(from, to, "Verificar Período");
    // The minimum wage is read once: a refresh keeps the amount that the panel opened with.
    panel.on_start([&] {
        Decimal wage = Decimal::from_units(0, 2);
        pgetmina(ws, wage);
        two_minimum_wages = wage + wage;
    });

    const auto sheet = [&](const char* kind, Handler send) {
        return panel.checked([&, kind, send] {
            output = kind;
            passed = fewer_than_two_bases == "S" ? two_minimum_wages : Decimal::from_units(0, 2);
            send();
        });
    };
    const Handler printed = [&] {
        Text no_file, no_format;
        rapbse(ws, from, to, passed, formula_80, no_file, no_format, output);
    };
    const Handler to_spreadsheet = [&] {
        Text no_file, spreadsheet = "MSE", to_file = "FIL";
        rapbse(ws, from, to, passed, formula_80, no_file, spreadsheet, to_file);
    };
    const Handler to_file = [&] {
        wexpxls(ws, file, format);
        if (is_blank(file)) return;
        Text kind = "FIL";
        rapbse(ws, from, to, passed, formula_80, file, format, kind);
    };

    panel.on(command::confirm, sheet("SCR", printed)).hidden();
    panel.on(command::to_screen, sheet("SCR", printed)).tooltip("Emitir por Pantalla");
    panel.on(command::to_printer, sheet("PRN", printed)).tooltip("Emitir por Impresora");
    panel.on(command::to_file, sheet("XLS", to_file)).tooltip("Exportar a Archivo");
    panel.on(command::to_spreadsheet, sheet("MSE", to_spreadsheet)).tooltip("Enviar a Excel");
    panel.on(graphic, sheet("GRP", to_file));
    // There is nothing to choose from: the entry and F4 only show the panel again.
    panel.on(command::choose, [] {}).hidden();
    panel.run();
}

}  // namespace qev::own
