// The job positions with the amounts that bound each in the statistics-and-census returns, and their report.
#include "platform/screens/list_panel.h"
#include "programs/returns.h"
#include "schema/work_catalogs.h"

namespace qev::own {

void weyccar(Workstation& ws, int& /*unused*/) {
    ListPanel<Cargos> panel{
        ws,
        {.id = "WEyCCar", .caption = "Límites Cargos Estad. y Censos", .help_topic = 40085, .header = Header::login}};
    panel.filter_by_code_and_name(cargos, &Cargos::cod_cargo, &Cargos::des_cargo);
    panel.option_column();
    panel.column(&Cargos::cod_cargo, " Codigo  ").mask("99,999");
    panel.column(&Cargos::des_cargo, " Nombre ").capitals();
    panel.column(&Cargos::deimpo, " Desde Impo. ").mask("99999999.99");
    panel.column(&Cargos::haimpo, " Hasta impo. ").mask("99999999.99");

    // An empty list passes 0, which the form refuses.
    const auto edit = [&] {
        int code = panel.current().cod_cargo;
        teyccar(ws, code);
    };
    panel.option('1', edit);
    panel.unknown_option_says("Verificar Opción");
    panel.on(command::edit, edit).tooltip("1=Editar Límites de Cargo de Estadistica y Censo").then(Reload::from_top);
    panel.action(command::confirm).tooltip("Confirmar");
    panel.on(command::print, [&] { reyccar(ws); }).tooltip("Emite Reportes Límites de Cargo de Estadistica y Censo");
    // Nothing is added here: F6 only reads the list again.
    panel.on(command::add, [] {}).hidden().then(Reload::keeping_row);
    panel.keeping_row_reads_only_to_it();
    panel.run();
}

}  // namespace qev::own
