/*
 * Prints one page per schedule: a boxed heading with its figures, then a line for each of its
 * weekday rows. The heading is drawn by a page-start callback that reads `shown`, so the loop
 * fills `shown` before it asks for a page. Schedules come in the order of the walk that the caller
 * passes, and those without weekday rows get no page. A cancel ends the loop, and the report is
 * still finished.
 */
#include "payroll/catalogs/schedule_pages.h"

#include <set>

#include "platform/printing/report.h"
#include "platform/tables/database.h"

namespace qev {
namespace {

using namespace layout;

// The row of the company name and the date. The rows below it are literal numbers, so a change
// here moves the first row alone.
constexpr int values_top = 12;

// The second box ends at 160 and the band at 167, which leaves 7 units before the first day line.
// The Entra and Sale headings have the same x ranges as the amounts in `day_line`, so a column has
// to be moved in both bands.
const Band<Horari> page_header{
    Height{167},
    box(x(5, 760).y(4, 92)),
    text(Run::company, x(14, 420).y(values_top), arial_bold(9)),
    label("Fecha:", x(620, 660).y(values_top)),
    text(Run::date, x(670, 750).y(values_top)),
    label("Personal - Reporte de Horarios", x(14, 300).y(32)),
    label("Hora:", x(620, 660).y(32)),
    text(Run::time, x(670, 750).y(32)),
    label("Horario  :", x(14, 80).y(52)),
    amount(&Horari::cod_horari, "999999", x(88, 135).y(52)),
    text(&Horari::deshorario, x(145, 600).y(52)),
    label("Página:", x(620, 665).y(52)),
    amount(Run::page, "999999", x(700, 750).y(52)),
    label("Horas por día :", x(14, 98).y(72)),
    amount(&Horari::hxd_horari, "99.99", x(100, 138).y(72)),
    label("Horas por semana :", x(152, 262).y(72)),
    amount(&Horari::hxshorario, "999", x(264, 290).y(72)),
    label("Días en el mes :", x(304, 396).y(72)),
    amount(&Horari::dtxmes, "99", x(398, 416).y(72)),
    label("Presencia", x(432, 488).y(72)),
    text(&Horari::marpre, x(494, 506).y(72)),
    label("Días reales por mes", x(522, 640).y(72)),
    amount(&Horari::direxmes, "99.99", x(642, 680).y(72)),

    box(x(5, 760).y(98, 160)),
    label("Primera", x(330, 442).y(106).aligned(Align::centre)),
    label("Segunda", x(480, 592).y(106).aligned(Align::centre)),
    label("Día de la Semana", x(14, 160).y(134)),
    label("Entra", x(330, 372).y(134).aligned(Align::right)),
    label("Sale", x(400, 442).y(134).aligned(Align::right)),
    label("Entra", x(480, 522).y(134).aligned(Align::right)),
    label("Sale", x(550, 592).y(134).aligned(Align::right)),
};

// The third and fourth shifts are kept, and never printed.
const Band<Disem> day_line{
    Height{33},
    amount(&Disem::perdia, "9", x(14, 22).y(8)),
    text(&Disem::desdia, x(40, 140).y(8)),
    amount(&Disem::endi1, "99.99", x(330, 372).y(8)),
    amount(&Disem::sadi1, "99.99", x(400, 442).y(8)),
    amount(&Disem::endi2, "99.99", x(480, 522).y(8)),
    amount(&Disem::sadi2, "99.99", x(550, 592).y(8)),
};

}  // namespace

void print_schedules(Workstation& ws, Output output, const Text& printer, const Walk<Horari>& schedules) {
    Report report{ws, {.title = "Emisión de Horarios", .output = output, .bottom_margin = 96, .printer = printer}};
    Horari shown;
    // `shown` is captured by reference and read when a page starts, so a further page begun for
    // the same schedule repeats its heading.
    report.on_page_start([&] { report.draw(page_header, shown); });
    // Read first, in one statement: most of a large company's schedules may have no weekdays, and asking each for
    // its own would cost a statement a schedule.
    std::set<int> with_days;
    ws.db.select("SELECT DISTINCT cod_horari FROM disem", {},
                 [&](const SqlRow& row) { with_days.insert(row.integer(0)); });
    for (const Horari& schedule : schedules) {
        if (!with_days.contains(schedule.cod_horari)) continue;
        const std::vector<Disem> days = ws.db.walk(disem).matching(schedule.cod_horari).all();
        // The set was filled before the loop, so the rows may have been deleted since. Without
        // this test such a schedule would print a heading with no days.
        if (days.empty()) continue;
        // Has to come before new_page(), or the page would be headed with the schedule before it,
        // or with a blank one the first time.
        shown = schedule;
        report.new_page();
        report.print_all(day_line, days);
        // Tested after the lines are printed, so a cancel takes effect between schedules.
        if (report.cancelled()) break;
    }
    report.finish();
}

}  // namespace qev
