// Lists the currencies by code.
#include "platform/printing/report.h"
#include "platform/tables/database.h"
#include "schema/currencies.h"

namespace qev::own {
namespace {

using namespace layout;

// Walks the currencies in the order of MONE and prints a line for each, with the page heading
// handed to the report before the rows. The heading and the row band hold their own coordinates
// and share no constants, so a change to one column means editing both.
const Band<> header{
    Height{167},
    box(x(8, 715).y(14, 93)),
    text(Run::company, x(19, 258).y(26), arial_bold(9)),
    label("QEV", x(19, 39).y(45)),
    label("Reporte de Monedas", x(19, 135).y(64)),
    label("Fecha:", x(588, 624).y(28)),
    text(Run::date, x(651, 706).y(28)),
    label("Hora:", x(588, 617).y(48)),
    text(Run::time, x(651, 706).y(48)),
    label("Página:", x(588, 629).y(67)),
    amount(Run::page, "999999", x(651, 692).y(67)),

    box(x(8, 715).y(102, 150)),
    label("Moneda", x(51).y(119)),
    label("Símbolo", x(191).y(119)),
    label("Redondeo", x(282).y(119)),
    label("Diferencia", x(366).y(119)),
    label("Cotiza por", x(471).y(119)),
    label("Redondeo Lista Precios", x(559).y(119)),
};

// The fields do not start where their captions do: the rounding is at 290 under a caption at 282,
// and the symbol at 196 under one at 191. The name begins at 78, clear of the code, which ends at
// 63.
const Band<Moneda> currency{
    Height{32},
    amount(&Moneda::cod_moneda, "99", x(50, 63)),
    text(&Moneda::nom_moneda, x(78, 182)),
    text(&Moneda::simbolo_mo, x(196, 230)),
    amount(&Moneda::redondeo_m, "99.999", x(290, 331)),
    amount(&Moneda::diferencia, "99.999", x(374, 415)),
    text(&Moneda::monecotiza, x(493, 506)),
    amount(&Moneda::listaprere, "99.999", x(606, 647)),
};

}  // namespace

void rmonedas(Workstation& ws, Output output) {
    Report report{ws, {"Monedas", output}};
    report.head_pages_with(header);
    report.print_all(currency, ws.db.walk(moneda, MONE));
    report.finish();
}

}  // namespace qev::own
