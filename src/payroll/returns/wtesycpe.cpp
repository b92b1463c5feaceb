// The employees, each the way to his statistics-and-census data, and the reports of those data.
#include "platform/printing/launcher.h"
#include "platform/screens/list_panel.h"
#include "programs/returns.h"
#include "schema/employees.h"

namespace qev::own {
namespace {

struct Filters {
    int lowest{};
    Text name;
};

// Surnames, a comma and given names, each part trimmed: a missing part leaves its blank.
Text census_name(const Person& employee) {
    return Text{"%1 %2, %3 %4"}
        .arg(employee.priape_per.trimmed(), employee.segape_per.trimmed(), employee.prinom_per.trimmed(),
             employee.segnom_per.trimmed())
        .left(50);
}

}  // namespace

void wtesycpe(Workstation& ws, int& /*unused*/) {
    ListPanel<Person> panel{
        ws,
        {.id = "WTEsyCPe", .caption = "Trabajar con Per. Est. y Cens.", .help_topic = 40168, .header = Header::login}};
    Filters& filter = panel.variable<Filters>();
    panel.field(filter.lowest, "Código >=", &Person::cod_per).mask("999999");
    panel.field(filter.name, "Nombre ::", text(16)).capitals().same_line();
    // Former employees too: the returns count them.
    panel.rows([&ws, &filter] {
        const auto employees = ws.db.walk(person).from(filter.lowest);
        if (is_blank(filter.name)) return employees;
        return employees.where_any({&Person::prinom_per, &Person::segnom_per, &Person::priape_per, &Person::segape_per},
                                   Is::containing, filter.name);
    });
    panel.option_column();
    panel.column(&Person::cod_per, " Código ").mask("999999");
    panel.column(" Nombre ", text(50), census_name).capitals().help(40168);

    const auto edit = [&] {
        int code = panel.current().cod_per;
        teycper(ws, code);
    };
    panel.option('1', edit);
    panel.unknown_option_says("Opción Desconocida");
    panel
        .on(command::add,
            [&] {
                int none = 0;
                teycper(ws, none);
            })
        .tooltip("Ingresar Personal")
        .then(Reload::from_top);
    panel.on(command::edit, edit).tooltip("1=Editar Personal Para Estadistica y Censo").then(Reload::from_top);
    panel.action(command::confirm).tooltip("Confirmar");
    // The two tooltips read as if swapped, and are kept so: the clerks know the keys by them.
    panel
        .on(command::print,
            [&] {
                int none = 0;
                weycenso(ws, none);
            })
        .tooltip("Emite Reportes Personal Afectado")
        .then(Reload::from_top);
    panel
        .on({.name = "Reporte Personal", .picture = "reportes.bmp", .key = "F7", .rank = 41},
            [&] {
                if (auto output = ask_output(ws, "Personal Estadistica y Censo")) resycper(ws, *output);
            })
        .tooltip("Emisión de Estadisticas y Censos");
    panel.run();
}

}  // namespace qev::own
