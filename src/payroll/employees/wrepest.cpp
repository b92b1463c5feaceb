// Asks for the employees, and the applicants, by their studies.
#include "platform/screens/parameter_panel.h"
#include "programs/employees.h"
#include "schema/employees.h"

namespace qev::own {
namespace {

// The values that `mode` holds. The rule and the checks below compare against them.
constexpr auto by_range = "R";
constexpr auto by_parameters = "P";

}  // namespace

void wrepest(Workstation& ws) {
    Text mode = by_range;
    int from = 1, to = 999;
    std::array<int, 4> single{};
    Text employees = "S", applicants = "N";

    ParameterPanel panel{ws, {.id = "WRepEst", .caption = "Emite Funcionario por Estudios", .help_topic = 40435}};
    // Kept by reference because its rule can be set only after the code fields exist.
    Field& kind = panel.choice(mode, "Reporte", {{by_range, "Por Rango"}, {by_parameters, "Por Parámetros"}});
    panel.range(from, to, "Estudios", &Estudi::ecscod, wselestu);
    std::vector<Field*> codes;
    for (int& code : single) {
        // Hidden from the start, to agree with the opening mode, which is by range. The first
        // field begins a line and the other three follow on it.
        Field& field = panel.field(code, {}, &Estudi::ecscod).prompt_from_zero(wselestu).hidden();
        if (!codes.empty()) field.same_line();
        // The pointers let the rule below show and hide the four fields together.
        codes.push_back(&field);
    }
    panel.note("Incluye");
    panel.check_box(employees, " Funcionarios").same_line();
    panel.check_box(applicants, " Aspirantes").same_line();

    // Every pick resets the range, the mode in force picked again included.
    kind.rule([&] {
        const bool by_codes = mode == by_parameters;
        // By parameters the range becomes 0 to 0; by range it goes back to 1 to 999, and limits
        // typed earlier are lost.
        from = by_codes ? 0 : 1;
        to = by_codes ? 0 : 999;
        for (Field* code : codes) code->hidden(!by_codes);
    });

    // Applies to the range alone. From 5 to 3 is refused, while 5 to 5 passes and asks for a
    // single study.
    panel.check([&] { return mode != by_range || to >= from; }, "Verificar Rango de Estudios");
    // Both boxes can be cleared on the screen, which would leave the report nobody to list.
    panel.check([&] { return employees == "S" || applicants == "S"; }, "Se deben incluir Funcionarios y/o Aspirantes");
    // The report takes a range alone, and the single codes would reach it nowhere.
    panel.check([&] { return mode == by_range; }, "Reporte por Parámetros no disponible");

    // Printing passes a blank file and format. Exporting passes both, with `Output::file` in place
    // of an output chosen by the user.
    panel.prints([&](Output output) { prepest(ws, from, to, employees, applicants, "", "", output); });
    panel.exports([&](const Text& file, const Text& format) {
        prepest(ws, from, to, employees, applicants, file, format, Output::file);
    });
    panel.action(command::to_screen).tooltip("Desplegar por Pantalla");
    panel.action(command::choose).tooltip("Seleccionar Estudios");
    panel.action(command::exit).tooltip("Vuelve al Dialogo Anterior");
    panel.action(command::help).tooltip("Ayuda sobre este Dialogo");
    panel.run();
}

}  // namespace qev::own
