// The figures of outside liquidations, by employee and date, to the screen preview.
#include "platform/printing/report.h"
#include "platform/tables/database.h"
#include "programs/liquidation.h"
#include "schema/employees.h"
#include "schema/liquidation.h"

namespace qev::own {
namespace {

using namespace layout;

// A line, with the names of its employee.
struct Figures {
    int cod_per{};
    // The join repeats these names on each line of an employee, but only the employee band prints
    // them.
    Text prinom_per, segnom_per, priape_per, segape_per;
    Date aghefecha;
    Decimal aghehoras, agheagsa, agheaguin, licdige, agirp, agimfason;
};

// Both the height of a figures line and the unit of the bottom margin, which is six lines: 6 * 16
// = 96. Changing it moves both.
constexpr int line_pitch = 16;

// The headings of the amounts end where their columns in figures_band end, 327 for the hours, 423
// and 520 for the next two, then 567, 636 and 732, so the two bands have to be edited together.
const Band<> page_header{
    Height{149},
    text(Run::company, x(17, 256).y(16, 31), arial_bold(10)),
    label("Fecha:", x(613, 649).y(16)),
    text(Run::date, x(669, 724).y(16)),
    label("Sistema de Personal", x(17, 134).y(41)),
    label("Hora:", x(613, 642).y(41)),
    text(Run::time, x(669, 724).y(41)),
    label("Acumulado de liquidaciones Externas", x(17, 229).y(64)),
    label("Página:", x(613, 654).y(64)),
    amount(Run::page, "999999", x(669, 710).y(64)),
    box(x(5, 747).y(5, 88)),
    box(x(5, 747).y(98, 137)),
    label("Funcionario", x(89, 154).y(110)),
    label("Fecha", x(175, 208).y(110)),
    label("H.Extras", x(280, 327).y(110)),
    label(" Agu.S/Aporte", x(347, 423).y(110)),
    label("Agu.C/Aporte", x(447, 520).y(110)),
    label("D/Lic", x(540, 567).y(110)),
    label("%IRP", x(609, 636).y(110)),
    label("Façon", x(699, 732).y(110)),
};

// Printed once when the employee changes, above that employee's lines, from the first of those
// lines.
const Band<Figures> employee_band{
    Height{21},
    amount(&Figures::cod_per, "999999", x(94, 135).y(0, 14)),
    text(&Figures::prinom_per, x(148, 252).y(0, 14)),
    text(&Figures::segnom_per, x(266, 370).y(0, 14)),
    text(&Figures::priape_per, x(383, 494).y(0, 14)),
    text(&Figures::segape_per, x(501, 605).y(0, 14)),
};

// The %IRP mask has four decimals, matching the four with which the column is read from the query.
const Band<Figures> figures_band{
    Height{line_pitch},
    text(&Figures::aghefecha, x(175, 244).y(0, 14)),
    amount(&Figures::aghehoras, "9999999.99", x(258, 327).y(0, 14)),
    amount(&Figures::agheagsa, "99,99,999.99", x(340, 423).y(0, 14)),
    amount(&Figures::agheaguin, "99,99,999.99", x(437, 520).y(0, 14)),
    amount(&Figures::licdige, "99.99", x(533, 567).y(0, 14)),
    amount(&Figures::agirp, "999.9999", x(581, 636).y(0, 14)),
    amount(&Figures::agimfason, "999999999.99", x(649, 732).y(0, 14)),
};

// Only employees with lines are printed, in code order, and each one's lines by date: one joined query.
constexpr auto figures_sql =
    "SELECT p.cod_per, p.prinom_per, p.segnom_per, p.priape_per, p.segape_per, a.aghefecha, a.aghehoras, "
    "a.agheagsa, a.agheaguin, a.licdige, a.agirp, a.agimfason "
    "FROM aghe a JOIN person p ON p.cod_per = a.cod_per ORDER BY a.cod_per, a.aghefecha";

}  // namespace

// A single pass over the joined query: the rows arrive grouped by employee, and a change of code
// is what prints a new heading.
void rsaghe(Workstation& ws) {
    Report report{ws, {.title = "Acumulado Liqu. Externas", .output = Output::screen, .bottom_margin = 6 * line_pitch}};
    report.head_pages_with(page_header);
    // Starts empty and not at 0, so the first row differs from it whatever its code, and the first
    // employee gets a heading.
    std::optional<int> employee;
    ws.db.select_while(figures_sql, {}, [&](const SqlRow& row) {
        // Columns are read by position, 0 to 11 in the order of the SELECT. Adding one in the
        // middle of the query shifts the numbers after it.
        const Figures figures{.cod_per = row.integer(0),
                              .prinom_per = row.text(1),
                              .segnom_per = row.text(2),
                              .priape_per = row.text(3),
                              .segape_per = row.text(4),
                              .aghefecha = row.date(5),
                              .aghehoras = row.decimal(6),
                              .agheagsa = row.decimal(7),
                              .agheaguin = row.decimal(8),
                              .licdige = row.decimal(9),
                              .agirp = row.decimal(10, 4),
                              .agimfason = row.decimal(11)};
        // Works only because the query sorts by employee first. Codes 7, 7, 9 print two headings,
        // before the first and the third line; in the order 7, 9, 7 employee 7 would be headed
        // twice.
        if (employee != figures.cod_per) {
            employee = figures.cod_per;
            report.print(employee_band, figures);
        }
        // Printed for every row, including the one that has just brought a heading.
        report.print(figures_band, figures);
        // True asks for the next row. A cancellation returns false, which ends the query early and
        // not just the printing.
        return !report.cancelled();
    });
    // Runs whether the rows ran out or the user cancelled, and also when there were none.
    report.finish();
}

}  // namespace qev::own
