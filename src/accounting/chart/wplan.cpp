// The chart of accounts: the posting codes under their headings, and the way to the forms that keep both.
#include "accounting/chart/account_list.h"
#include "programs/chart.h"

namespace qev::own {

// Rows are posting codes, yet editing works on headings: option 1 and the edit command pass the
// row's `cod_rubro`, so two rows under one heading open the same form.
void wplan(Workstation& ws) {
    AccountList list{
        ws, {.id = "WPlan", .caption = "Trabajar con Plan de Cuentas", .help_topic = 40026, .header = Header::login}};
    filter_accounts(list);
    list.opens_empty();
    list.option_column();
    account_columns(list, " Imputac. ");
    heading_column(list, &Rubros::rubrcarpab, " Aux. ").capitals();
    heading_column(list, &Rubros::carptip, " Carpeta ").capitals();
    heading_column(list, &Rubros::rubcecoes, " Estructural ").capitals();

    const auto edit = [&] { tpplan(ws, list.current().cod_rubro); };
    list.option('1', edit);
    list.unknown_option_says("Opción Desconocida");
    // A heading added here appears after the reload only once it has a posting code, since the
    // rows come from `imputa`.
    list.on(command::add, [&] { tplanct(ws); }).tooltip("Ingresar Rubros - F6").then(Reload::from_top);
    list.on(command::edit, edit).tooltip("1 = Modificar Rubro");
    list.on(command::print, [&] { wplcuent(ws); }).tooltip("Emite Reporte - F3");
    list.on({.name = "Ingreso de Imputación", .picture = "Imputa.bmp", .key = "F7"}, [&] { timputa(ws); })
        .tooltip("Ingresar Imputaciones - F7")
        .then(Reload::from_top);
    list.run();
}

}  // namespace qev::own
