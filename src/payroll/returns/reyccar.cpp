// Prints every job position with the amounts that bound it in the statistics-and-census returns.
#include "platform/printing/report.h"
#include "platform/screens/parameter_panel.h"
#include "platform/tables/database.h"
#include "schema/work_catalogs.h"

namespace qev::own {
namespace {

using namespace layout;

// Heads every page. The column titles share their horizontal positions with the amounts and texts
// of position_line, so a column has to be moved in both bands.
const Band<> page_header{
    Height{136},
    box(x(7, 713).y(5, 94)),
    text(Run::company, x(14, 253).y(20, 34), arial_bold(9)),
    label("Personal", x(14, 64).y(42, 56)),
    label("Emisión de Límites de Cargos para Estadisticas y Censos ", x(14, 341).y(66, 80)),
    label("Fecha:", x(597, 633).y(17, 31)),
    text(Run::date, x(645, 700).y(17, 31)),
    label("Hora:", x(597, 626).y(40, 54)),
    text(Run::time, x(645, 700).y(40, 54)),
    label("Página:", x(597, 638).y(64, 78)),
    amount(Run::page, "999999", x(659, 700).y(64, 78)),
    box(x(7, 713).y(99, 129)),
    label("Código", x(129, 167).y(107, 121)),
    label("Nombre", x(253, 297).y(107, 121)),
    label("Desde Importe", x(384, 466).y(107, 121)),
    label("Hasta Importe", x(487, 566).y(107, 121)),
};

// One line per position, 16 high. Each column sits under its title: the lower amount spans 387 to
// 463, within the 384 to 466 of "Desde Importe".
const Band<Cargos> position_line{
    Height{16},
    amount(&Cargos::cod_cargo, "99,999", x(129, 170).y(0, 14)),
    text(&Cargos::des_cargo, x(188, 362).y(0, 14)),
    amount(&Cargos::deimpo, "99999999.99", x(387, 463).y(0, 14)),
    amount(&Cargos::haimpo, "99999999.99", x(488, 564).y(0, 14)),
};

}  // namespace

// Asks for the destination first, and builds the report only once the question is accepted;
// leaving it prints nothing.
void reyccar(Workstation& ws) {
    // Capitals are forced on the answer, so "s" counts as "S". Any other answer, a blank included,
    // sends the report to the screen.
    Text on_printer = "N";
    ParameterPanel question{ws,
                            {.id = "REyCCar",
                             .caption = "Emisión Límites Cargos",
                             .help_topic = 40085,
                             .banner = "Emisión Límites Cargos"}};
    question.field(on_printer, "Listar por impresora  (S/N)?", text(1)).capitals();
    if (!question.ask()) return;
    // The printer of receipts, when the workstation names one; otherwise the user chooses.
    const Text printer = ws.settings.environment("RECIBOS").trimmed();
    // With no positions stored, the report ends without a message to the user, because
    // tells_when_empty is off.
    Report report{ws,
                  {.title = "Emisión Límites Cargos",
                   .output = on_printer == "S" ? Output::printer : Output::screen,
                   .bottom_margin = 96,
                   .printer = printer,
                   .tells_when_empty = false}};
    // The header is set before any line is printed, so that the first page carries it too.
    report.head_pages_with(page_header);
    report.print_all(position_line, ws.db.walk(cargos));
    report.finish();
}

}  // namespace qev::own
