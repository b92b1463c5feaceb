// The first rows of the chart of accounts, the accounting preferences and the folders.
#include "schema/chart.h"

#include "app/seed/sample_accounts.h"
#include "app/seed/seed.h"
#include "platform/tables/database.h"
#include "schema/accounting_preferences.h"
#include "schema/currencies.h"
#include "schema/folders.h"

namespace qev {
namespace {

using namespace sample_accounts;

// One row of the chart as typed below. add_chart turns it into a rubros row and, for an account
// that takes postings, an imputa row as well. The defaults let a title be written with heading and
// name alone, and a peso account with one value more.
struct ChartLine {
    // Nine digits whose trailing zeros show the level: 110'101'001 stands under 110'101'000, then
    // 110'100'000, 110'000'000 and 100'000'000. is_monetary compares these numbers, so the value
    // of a heading matters and not just its place in the list.
    int heading;
    const char* name;
    // The code that journal lines carry. Zero marks a title, so an account meant for postings must
    // not have it.
    Decimal posting_code{};  // none for a title
    // Must be written out, even for pesos, when a folder type follows, because the values are
    // given by position.
    int currency = national_currency;
    // Blank when postings need no folder. Freight and fuel have one, to match the cost centre that
    // the journal's delivery expenses put on their lines.
    const char* folder_type = "";
};

// Titles stand before the accounts under them, and add_chart inserts in this order. The posting
// codes come from sample_accounts, which the sample journal uses too, so an account that a Branch
// posts to needs its line here.
constexpr ChartLine wholesaler_chart[]{
    {100'000'000, "ACTIVO"},
    {110'000'000, "ACTIVO CORRIENTE"},
    {110'100'000, "DISPONIBILIDADES"},
    {110'101'000, "CAJA"},
    {110'101'001, "CAJA MONEDA NACIONAL", cash},
    {110'101'002, "CAJA DOLARES", cash_dollars, dollar_currency},
    {110'101'003, "FONDO FIJO", petty_cash},
    {110'102'000, "BANCOS"},
    {110'102'001, "BANCO CTA. CTE. PESOS", bank},
    {110'102'002, "BANCO CTA. CTE. DOLARES", bank_dollars, dollar_currency},
    {110'200'000, "CREDITOS POR VENTAS"},
    {110'201'000, "DEUDORES POR VENTAS"},
    {110'201'001, "DEUDORES PLAZA PESOS", customers},
    {110'201'002, "DEUDORES PLAZA DOLARES", customers_dollars, dollar_currency},
    {110'202'000, "DOCUMENTOS A COBRAR"},
    {110'202'001, "CHEQUES DIFERIDOS A COBRAR", cheques_receivable},
    {110'202'002, "CONFORMES A COBRAR DOLARES", notes_receivable_dollars, dollar_currency},
    {110'300'000, "OTROS CREDITOS"},
    {110'301'000, "CREDITOS FISCALES"},
    {110'301'001, "IVA COMPRAS TASA BASICA", purchases_vat_basic},
    {110'301'002, "IVA COMPRAS TASA MINIMA", purchases_vat_minimum},
    {110'301'003, "COFIS COMPRAS", purchases_cofis},
    {110'301'004, "ANTICIPOS DE IRAE", income_tax_advances},
    {110'302'000, "ANTICIPOS"},
    {110'302'001, "ADELANTOS AL PERSONAL", staff_advances},
    {110'400'000, "BIENES DE CAMBIO"},
    {110'401'000, "MERCADERIAS"},
    {110'401'001, "MERCADERIAS DE REVENTA", goods},
    {110'401'002, "IMPORTACIONES EN TRAMITE", imports_in_transit},
    {120'000'000, "ACTIVO NO CORRIENTE"},
    {120'100'000, "BIENES DE USO"},
    {120'101'000, "VALORES ORIGINALES"},
    {120'101'001, "MUEBLES Y UTILES", furniture},
    {120'101'002, "VEHICULOS", vehicles},
    {120'101'003, "EQUIPOS DE COMPUTACION", computers},
    {120'102'000, "AMORTIZACIONES ACUMULADAS"},
    {120'102'001, "AMORT. ACUM. BIENES DE USO", accumulated_depreciation},
    {200'000'000, "PASIVO"},
    {210'000'000, "PASIVO CORRIENTE"},
    {210'100'000, "DEUDAS COMERCIALES"},
    {210'101'000, "PROVEEDORES"},
    {210'101'001, "PROVEEDORES PLAZA", suppliers},
    {210'101'002, "PROVEEDORES DEL EXTERIOR", suppliers_dollars, dollar_currency},
    {210'102'000, "DOCUMENTOS A PAGAR"},
    {210'102'001, "CHEQUES DIFERIDOS A PAGAR", cheques_payable},
    {210'200'000, "DEUDAS FINANCIERAS"},
    {210'201'000, "PRESTAMOS BANCARIOS"},
    {210'201'001, "VALES BANCARIOS DOLARES", bank_loans_dollars, dollar_currency},
    {210'300'000, "DEUDAS DIVERSAS"},
    {210'301'000, "DEUDAS FISCALES"},
    {210'301'001, "IVA VENTAS TASA BASICA", sales_vat_basic},
    {210'301'002, "IVA VENTAS TASA MINIMA", sales_vat_minimum},
    {210'301'003, "COFIS VENTAS", sales_cofis},
    {210'301'004, "DGI A PAGAR", taxes_payable},
    {210'302'000, "DEUDAS LABORALES Y SOCIALES"},
    {210'302'001, "SUELDOS A PAGAR", salaries_payable},
    {210'302'002, "BPS A PAGAR", social_security_payable},
    {210'302'003, "PROVISION AGUINALDO Y LICENCIA", bonus_provision},
    {300'000'000, "PATRIMONIO"},
    {310'000'000, "CAPITAL Y RESERVAS"},
    {310'100'000, "APORTES DE PROPIETARIOS"},
    {310'101'000, "CAPITAL"},
    {310'101'001, "CAPITAL INTEGRADO", capital},
    {310'200'000, "RESERVAS"},
    {310'201'000, "RESERVAS DE UTILIDADES"},
    {310'201'001, "RESERVA LEGAL", legal_reserve},
    {320'000'000, "RESULTADOS"},
    {320'100'000, "GANANCIAS RETENIDAS"},
    {320'101'000, "RESULTADOS ACUMULADOS"},
    {320'101'001, "RESULTADOS DE EJ. ANTERIORES", retained_earnings},
    {320'101'002, "RESULTADO DEL EJERCICIO", year_result},
    {400'000'000, "GANANCIAS"},
    {410'000'000, "INGRESOS OPERATIVOS"},
    {410'100'000, "VENTAS"},
    {410'101'000, "VENTAS EN PLAZA"},
    {410'101'001, "VENTAS TASA BASICA", sales_basic},
    {410'101'002, "VENTAS TASA MINIMA", sales_minimum},
    {410'101'003, "VENTAS EXENTAS", sales_exempt},
    {410'102'000, "DESCUENTOS Y BONIFICACIONES"},
    {410'102'001, "DESCUENTOS CONCEDIDOS", discounts_given},
    {420'000'000, "OTROS INGRESOS"},
    {420'100'000, "INGRESOS FINANCIEROS"},
    {420'101'000, "INTERESES Y DESCUENTOS"},
    {420'101'001, "INTERESES GANADOS", interest_earned},
    {420'101'002, "DESCUENTOS OBTENIDOS", discounts_taken},
    {420'102'000, "GANANCIAS DE CAMBIO"},
    {420'102'001, "DIFERENCIA DE CAMBIO GANADA", exchange_gain},
    {500'000'000, "PERDIDAS"},
    {510'000'000, "COSTOS Y GASTOS OPERATIVOS"},
    {510'100'000, "COSTO DE LO VENDIDO"},
    {510'101'000, "COSTO DE VENTAS"},
    {510'101'001, "COSTO DE MERCADERIAS VENDIDAS", cost_of_sales},
    {510'200'000, "GASTOS DE ADM. Y VENTAS"},
    {510'201'000, "RETRIBUCIONES Y CARGAS"},
    {510'201'001, "SUELDOS Y JORNALES", salaries},
    {510'201'002, "CARGAS SOCIALES", social_charges},
    {510'201'003, "AGUINALDO Y LICENCIA", bonus_and_leave},
    {510'202'000, "GASTOS GENERALES"},
    {510'202'001, "ALQUILERES", rent},
    {510'202'002, "LUZ, AGUA Y TELEFONO", utilities},
    {510'202'003, "HONORARIOS PROFESIONALES", fees},
    {510'202'004, "PAPELERIA Y UTILES", stationery},
    {510'202'005, "SEGUROS", insurance},
    {510'203'000, "GASTOS DE DISTRIBUCION"},
    {510'203'001, "FLETES Y REPARTO", freight, national_currency, cost_centre_type},
    {510'203'002, "COMBUSTIBLES", fuel, national_currency, cost_centre_type},
    {510'203'003, "PUBLICIDAD", advertising},
    {510'204'000, "AMORTIZACIONES"},
    {510'204'001, "AMORTIZACION BIENES DE USO", depreciation},
    {520'000'000, "OTROS EGRESOS"},
    {520'100'000, "EGRESOS FINANCIEROS"},
    {520'101'000, "INTERESES Y GASTOS BANCARIOS"},
    {520'101'001, "INTERESES PERDIDOS", interest_paid},
    {520'101'002, "COMISIONES BANCARIAS", bank_charges},
    {520'102'000, "PERDIDAS DE CAMBIO Y AJUSTES"},
    {520'102'001, "DIFERENCIA DE CAMBIO PERDIDA", exchange_loss},
    {520'102'002, "DIF. DE CAMBIO Y REDONDEOS", rounding_differences},
};

// Money, receivables and debts take exchange differences, whatever their currency.
bool is_monetary(const ChartLine& line) {
    // The limit is a heading, not a posting code: what stands before the stock title in chapter 1
    // is cash, banks and receivables.
    constexpr int stock = 110'400'000, liabilities_chapter = 2;
    // Titles are never monetary. Customers at 110'201'001 lie below the limit and qualify; goods
    // at 110'401'001 lie above it and outside chapter 2, so they do not; suppliers at 210'101'001
    // qualify by their chapter. A new receivable numbered above 110'400'000 would be left out.
    return !line.posting_code.is_zero() && (line.heading < stock || chapter_of(line.heading) == liabilities_chapter);
}

// Writes with plain insert, unlike seed_chart, so nothing here looks for rows that are already in
// the tables.
void add_chart(Database& db) {
    for (const ChartLine& line : wholesaler_chart) {
        // Two flags are worked out from the line instead of being typed: dif_cambio from the
        // heading, and rubrcarpab from the presence of a folder type, so that the flag and carptip
        // cannot disagree.
        db.insert(rubros, {.cod_rubro = line.heading,
                           .nom_rubro = line.name,
                           .cod_moneda = line.currency,
                           .dif_cambio = is_monetary(line) ? "S" : "N",
                           .rubrcarpab = is_blank(line.folder_type) ? "N" : "S",
                           .carptip = line.folder_type,
                           .rubcecoes = "N"});
        // Links the posting code to its heading. A title gets no such row, so no posting code
        // leads to one.
        if (!line.posting_code.is_zero()) db.insert(imputa, {line.posting_code, line.heading});
    }
}

// Places the open year around today. With today at 10 March 2026, next_start is 1 January 2027,
// con_finali 31 December 2026 and defecas 1 January 2025, which is also the day on which the
// sample journal opens its books.
void add_preferences(Database& db, Date today) {
    const Date next_start = date_from_ymd(today.year() + 1, 1, 1);
    // Taking a day from next_start keeps the two dates adjacent, with no gap or overlap between
    // the years.
    db.insert(conpre, {.con_finali = next_start - 1,
                       .con_mes = 1,
                       .con_inicio = next_start,
                       .sucuunic = "N",
                       .defecas = add_years(next_start, -2),
                       .auxxog = "N",
                       .cod_moneda = dollar_currency});
    // Ties slots named in seed_chart to accounts of the chart. The gain and loss accounts are the
    // same two that the journal hands over when it closes last year, so a change here should be
    // made there too.
    db.insert_all(conaut, {{preferences_key, difference_slot, rounding_differences},
                           {preferences_key, year_result_slot, year_result},
                           {preferences_key, revaluation_gain_slot, exchange_gain},
                           {preferences_key, revaluation_loss_slot, exchange_loss}});
}

void add_folders(Database& db, Date today) {
    // The first of January last year, so the folders are already open when the first delivery
    // expenses are posted to them.
    const Date opened = date_from_ymd(today.year() - 1, 1, 1);
    // The class comes first because the folders below refer to it through carpclase = 1.
    db.insert(clases, {1, "CENTROS DE COSTOS", "N", "C", "N", 0, "", "N"});
    // Counted up before use, so the folders are 1, 2 and 3 in the order of the names. The journal
    // posts to them by number, with 2 for the Salto branch, so reordering the names would move the
    // expenses to another route.
    int number = 0;
    for (const char* name : {"REPARTO MONTEVIDEO", "REPARTO LITORAL", "REPARTO ESTE"})
        db.insert(folder, {.carptipo = cost_centre_type,
                           .carpnro = ++number,
                           .carpfch1 = opened,
                           .carpdes1 = name,
                           .carpclase = 1,
                           .carpmone = national_currency,
                           .carpfchini = opened});
}

}  // namespace

// Gives names to the slots without choosing accounts for them; the sample's accounts are set in
// add_preferences. It can run again, since a slot that already has its row is left as it stands.
void seed_chart(Workstation& ws) {
    const Conite items[]{
        {7, "VENTAS: DEUDORES POR VENTAS"},
        {8, "VENTAS: INGRESOS POR VENTAS"},
        {9, "COMPRAS: PROVEEDORES"},
        {10, "COMPRAS: MERCADERIAS"},
        {11, "COMPRAS: GASTOS"},
        {difference_slot, "DIFERENCIA DE CAMBIO Y AJUSTE DE ASIENTOS"},
        {year_result_slot, "RESULTADO DEL EJERCICIO"},
        {tolerance_slot, "DIFERENCIAS DE CAMBIO DENTRO DE LA TOLERANCIA"},
        {revaluation_gain_slot, "DIFERENCIA DE CAMBIO GANADA"},
        {revaluation_loss_slot, "DIFERENCIA DE CAMBIO PERDIDA"},
    };
    for (const Conite& item : items) ws.db.insert_if_missing(conite, item);
}

// The chart goes in first, since the preferences name its posting codes. The journal is written
// later from the same codes and folder numbers.
void sample_chart(Workstation& ws) {
    add_chart(ws.db);
    add_preferences(ws.db, ws.today());
    add_folders(ws.db, ws.today());
}

}  // namespace qev
