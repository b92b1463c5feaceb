// Lists the currencies by name.
#include "platform/printing/report.h"
#include "platform/tables/database.h"
#include "schema/currencies.h"

namespace qev::own {
namespace {

using namespace layout;

// Prints one row for each currency, in the order of MONDDES, beneath a heading with the company,
// date, time and page number. Both bands are fixed layouts: the report takes the first for the
// head of its pages and fills the second from each record that the walk yields. Captions and row
// fields are placed separately, so a column that moves must be moved in both bands.
const Band<> header{
    Height{172},
    box(x(13, 715).y(4, 83)),
    text(Run::company, x(26, 265).y(15), arial_bold(9)),
    label("QEV", x(27, 47).y(36)),
    label("Reporte Alfabetico de Monedas", x(27, 203).y(58)),
    label("Fecha:", x(426, 462).y(15)),
    text(Run::date, x(489, 544).y(15)),
    label("Hora:", x(426, 455).y(36)),
    text(Run::time, x(489, 544).y(36)),
    label("Página:", x(426, 467).y(59)),
    amount(Run::page, "999999", x(489, 530).y(59)),

    box(x(13, 715).y(92, 140)),
    label("Moneda", x(50).y(109)),
    label("Símbolo", x(190).y(109)),
    label("Redondeo", x(281).y(109)),
    label("Diferencia", x(365).y(109)),
    label("Cotiza por", x(470).y(109)),
    label("Redondeo Lista Precios", x(564).y(109)),
};

// Row fields start at the left edge of their captions, such as 190 for the symbol and 281 for the
// rounding. The last one is set in instead, at 611 under a caption that starts at 564.
const Band<Moneda> currency{
    Height{26},
    amount(&Moneda::cod_moneda, "99", x(50, 63).y(2)),
    text(&Moneda::nom_moneda, x(74, 178).y(2)),
    text(&Moneda::simbolo_mo, x(190, 224).y(2)),
    amount(&Moneda::redondeo_m, "99.999", x(281, 322).y(2)),
    amount(&Moneda::diferencia, "99.999", x(365, 406).y(2)),
    text(&Moneda::monecotiza, x(470, 483).y(2)),
    amount(&Moneda::listaprere, "99.999", x(611, 652).y(2)),
};

}  // namespace

void ralfamon(Workstation& ws, Output output) {
    Report report{ws, {"Alfabético de Monedas", output}};
    report.head_pages_with(header);
    report.print_all(currency, ws.db.walk(moneda, MONDDES));
    report.finish();
}

}  // namespace qev::own
