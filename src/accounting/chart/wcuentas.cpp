// The accounts, with the ways to look into each: ledgers, journal lines and balances.
#include "accounting/chart/account_list.h"
#include "programs/chart.h"

namespace qev::own {

// Builds on the shared filters and columns and adds two more fields of the heading. The ledger,
// line and balance programs take the row's posting code, while editing takes its heading.
void wcuentas(Workstation& ws) {
    AccountList list{
        ws, {.id = "WCuentas", .caption = "Trabajar con Cuentas", .help_topic = 40289, .header = Header::login}};
    filter_accounts(list);
    list.opens_empty();
    list.option_column();
    account_columns(list);
    heading_column(list, &Rubros::cod_moneda, " Moneda ");
    heading_column(list, &Rubros::carptip, " C.Costos ").capitals();

    // Opens the heading, not the posting code, so a change there concerns every row under the same
    // heading.
    const auto edit = [&] { tpplan(ws, list.current().cod_rubro); };
    // Turns a program into an action. The program is copied into it, because the parameter `view`
    // is gone once this call returns; the posting code is read when the action runs.
    const auto opening = [&](const Program<void(Decimal)>& view) {
        return [&ws, &list, view] { view(ws, list.current().cod_imputa); };
    };
    list.option('1', edit);
    list.option('2', opening(wmayorpa));
    list.option('3', opening(wpases));
    list.option('4', opening(wsaldos));
    list.option('5', opening(wsaldmen));
    list.unknown_option_says("Opción Desconocida");

    list.on(command::edit, edit).tooltip("1 = Modifica Rubro");
    list.on({.name = "Mayor", .picture = "Mayor.bmp", .rank = command::edit.rank}, opening(wcualmay))
        .tooltip("2 = Ver Mayores");
    list.on(command::view, opening(wpases)).tooltip("3 = Ver Renglones");
    list.on({.name = "Saldo", .picture = "Saldo.bmp", .rank = 20}, opening(wsaldos))
        .tooltip("4 = Saldos por Sucursal o Tipos de Diarios");
    list.on({.name = "Saldo del Mes", .picture = "SaldoMes.bmp", .rank = 21}, opening(wsaldmen))
        .tooltip("5 = Ver Saldo del Mes");
    list.on({.name = "Balance", .picture = "Balance.bmp", .rank = 22}, opening(wcualbal))
        .tooltip("Balances de Centros de Costos");
    // Needs no row: neither the current code nor the filters are passed on.
    list.on(command::print, [&] { wplcuent(ws); }).tooltip("Emite Plan de Cuentas - F3");
    list.action(command::add).hidden().then(Reload::keeping_row);
    list.run();
}

}  // namespace qev::own
