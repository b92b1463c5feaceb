// Lists the entries whose totals do not balance, in national currency or in dollars.
#include "platform/printing/report.h"
#include "platform/tables/database.h"
#include "programs/printing.h"
#include "schema/journal.h"

namespace qev::own {
namespace {

using namespace layout;

struct Difference {
    Decimal national;
    Decimal dollars;
};

// Debit less credit, with its sign: 100.00 against 100.05 gives -0.05. The detail columns, the
// tolerance test and the total all start from this, so what is printed is what was tested.
Difference difference_of(const Cabast& entry) {
    return {entry.tmn_debe - entry.tmn_haber, entry.tda_debe - entry.tda_haber};
}

Band<> page_header(const Text& period, int from_branch, int to_branch, Decimal tolerance) {
    return {
        Height{173},
        box(x(6, 715).y(8, 110)),
        text(Run::company, x(15).y(15), arial_bold(9)),
        label("Contabilidad Central", x(15).y(37)),
        label("Diferencia Asientos del", x(15).y(60)),
        text(period, x(218).y(60)),
        label("Sucursales", x(15).y(83)),
        amount(from_branch, "999", x(134).y(83)),
        label("a", x(148).y(83)),
        amount(to_branch, "999", x(188).y(83)),
        label("Despreciar <", x(218).y(83)),
        amount(tolerance, "99.99", x(343).y(83)),
        label("Fecha:", x(583).y(23)),
        text(Run::date, x(646).y(23)),
        label("Hora", x(583).y(45)),
        text(Run::time, x(646).y(45)),
        label("Página:", x(583).y(68)),
        amount(Run::page, "999999", x(701).y(68)),

        box(x(6, 715).y(121, 156)),
        label("Fecha", x(27).y(132), arial_bold(8)),
        label("Número", x(101).y(132), arial_bold(8)),
        label("Diario", x(187).y(132), arial_bold(8)),
        label("Sucursal", x(246).y(132), arial_bold(8)),
        label("Debe M/N", x(343).y(132), arial_bold(8)),
        label("Haber M/N", x(447).y(132), arial_bold(8)),
        label("Debe D/A", x(539).y(132), arial_bold(8)),
        label("Haber D/A", x(630).y(132), arial_bold(8)),
    };
}

// The last two columns go through difference_of and stand on a second row at y 19, under the four
// stored totals.
const Band<Cabast> detail{
    Height{41},
    text(&Cabast::fecha_asie, x(16), arial(8)),
    amount(&Cabast::nro_asient, "999999", x(140), arial(8)),
    amount(&Cabast::tipo_diari, "9", x(205), arial(8)),
    amount(&Cabast::csucucod, "999", x(278), arial(8)),
    amount(&Cabast::tmn_debe, "99999,999,999.99", x(393), arial(8)),
    amount(&Cabast::tmn_haber, "99999,999,999.99", x(501), arial(8)),
    amount(&Cabast::tda_debe, "999,999,999.99", x(596), arial(8)),
    amount(&Cabast::tda_haber, "999,999,999.99", x(691), arial(8)),
    amount([](const Cabast& entry) { return difference_of(entry).national; }, "99999999999.99", x(456).y(19),
           arial_bold(9)),
    amount([](const Cabast& entry) { return difference_of(entry).dollars; }, "999999999.99", x(645).y(19),
           arial_bold(9)),
};

// The x positions 456 and 645 and the masks repeat those of the detail's difference columns, so
// the sums line up with them; change both together.
const Band<Difference> total{
    Height{27},
    label("Total Diferencia", x(17)),
    amount(&Difference::national, "99999999999.99", x(456), arial_bold(9)),
    amount(&Difference::dollars, "999999999.99", x(645), arial_bold(9)),
};

// One currency out of balance is enough, whatever the sign. A difference equal to the tolerance
// counts: with 0.05, -0.05 is listed and 0.04 is not.
bool reaches(const Difference& difference, Decimal tolerance) {
    const Decimal larger = std::max(difference.national.abs(), difference.dollars.abs());
    // Without the zero test, a tolerance of 0 would let balanced entries through, as 0 >= 0.
    return !larger.is_zero() && larger >= tolerance;
}

}  // namespace

void rdifasi(Workstation& ws, Date from, Date to, int from_branch, int to_branch, Decimal tolerance, Output output) {
    Report report{ws, {"Diferencia de Asientos", output}};
    report.head_pages_with(page_header(period_text(ws, from, to), from_branch, to_branch, tolerance));
    Difference sum;
    for (const Cabast& entry : ws.db.walk(cabast, CABAFEAS).from(from).through(to)) {
        const Difference difference = difference_of(entry);
        // The walk is bounded by date only, so the branches are filtered here.
        if (entry.csucucod >= from_branch && entry.csucucod <= to_branch && reaches(difference, tolerance)) {
            report.print(detail, entry);
            // Signed sums, so opposite differences cancel out: entries of 5.00 and -5.00 are both
            // listed but add nothing here.
            sum.national += difference.national;
            sum.dollars += difference.dollars;
        }
        // Tested for skipped entries too, so a long stretch without output can still be stopped.
        if (report.cancelled()) break;
    }
    // The 0 prints the total for any sum other than zero, even one below the operator's tolerance.
    // No total appears when nothing was listed or when the differences cancelled out in both
    // currencies.
    if (reaches(sum, 0)) report.print(total, sum);
    report.finish();
}

}  // namespace qev::own
