// Asks for the life insurance, on a date, of up to five liquidation formulas.
#include "platform/screens/parameter_panel.h"
#include "programs/employees.h"
#include "programs/salary_items.h"

namespace qev::own {

void wsegvida(Workstation& ws) {
    Date date = ws.today();
    // What the five boxes hold, 0 where nothing is typed. It is kept apart from the packed list so
    // that packing does not move numbers about on the screen.
    std::array<int, 5> typed{};

    ParameterPanel panel{ws, {.id = "WSegVida", .caption = "Seguros de Vida", .help_topic = 40425}};
    panel.field(date, "Fecha").tooltip("Fecha");
    for (std::size_t i = 0; i < typed.size(); ++i) {
        // Only the first box has a caption; the other four follow it on the same line.
        Field& field = panel.field(typed[i], i == 0 ? "Formulas" : "", number(3)).prompt_from_zero(wselfor);
        if (i > 0) field.same_line();
    }

    // The formulas in use, without gaps; one typed twice is passed twice.
    std::array<int, 9> formulas{};
    // How many places of `formulas` are filled, from the front. At most five are typed, so the
    // nine places are never overrun.
    int count = 0;
    const auto packed = [&] {
        // Cleared each time, because the check may run again after a correction and a shorter list
        // would keep old formulas at its end. Typing 0, 12, 0, 7, 0 gives 12 and 7 followed by
        // zeros, with a count of 2.
        formulas.fill(0);
        count = 0;
        for (const int formula : typed) {
            if (formula > 0) formulas[count++] = formula;
        }
    };
    panel.check(
        [&] {
            // The check also does the packing, and nothing else does it. The print and export
            // actions hold `formulas` and `count` by reference and depend on its having run.
            packed();
            return count > 0;
        },
        "Se debe ingresar alguna formula de liquidación");

    panel.prints([&](Output output) { psegvida(ws, date, formulas, count, "", "", output); });
    panel.exports(
        [&](const Text& file, const Text& format) { psegvida(ws, date, formulas, count, file, format, Output::file); });
    panel.action(command::choose).tooltip("Seleccionar");
    panel.action(command::exit).tooltip("Vuelve al Dialogo Anterior");
    panel.action(command::help).tooltip("Ayuda sobre este Dialogo");
    panel.run();
}

}  // namespace qev::own
