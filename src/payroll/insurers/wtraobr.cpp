// The list of construction works, which leads to their form, the hours worked on them and their reports.
#include "platform/screens/list_panel.h"
#include "programs/insurers.h"
#include "schema/insurers.h"

namespace qev::own {
namespace {

// The event's name is spelt as the suite's programs know it.
constexpr Command alphabetical{.name = "EMISIóN ALFABéTICA", .picture = "Alfabet.bmp", .rank = 41};

}  // namespace

void wtraobr(Workstation& ws) {
    ListPanel<Obras> panel{ws,
                           {.id = "WTraObr",
                            .caption = "Trabajar con Obras",
                            .help_topic = 40179,
                            .header = Header::login,
                            .qev_as_a_word = true}};
    panel.filter_by_code_and_name(obras, &Obras::obrcod, &Obras::obrnomin, "Código >=", "Nombre : :");
    panel.option_column();
    panel.column(&Obras::obrcod, " Obra ").mask("999999999");
    panel.column(&Obras::obrnomin, " Nombre Interno de la Obra ").capitals();
    panel.column(&Obras::obrestado, " Estado ").capitals();

    const auto edit = [&] { tobras(ws, panel.current().obrcod); };
    panel.option('1', edit);
    panel.unknown_option_says("Verificar Opción");

    panel.on(command::add, [&] { tobras(ws, 0); }).tooltip("Ingresar de Obras").then(Reload::from_top);
    panel.on(command::edit, edit).tooltip("1=Editar Obras").then(Reload::from_top);
    // Never the current work: the hours are asked for afresh.
    panel.on(command::view, [&] { whotrxdi(ws, 0); })
        .picture("horas1.bmp")
        .key("F4")
        .tooltip("Ingreso de Horas Trabajadas de una Obra");
    panel.on(command::print, [&] { wcohoob(ws, 0); }).tooltip("Emite Reportes");
    panel.on(alphabetical, [&] { wrobras(ws, 0); }).tooltip("Reporte Alfabético de Obras");
    panel.run();
}

}  // namespace qev::own
