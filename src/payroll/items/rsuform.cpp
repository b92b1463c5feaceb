// The register of liquidation formulas: each number and description, then its text in lines of 60.
#include "platform/printing/report.h"
#include "platform/printing/wrapping.h"
#include "platform/tables/database.h"
#include "programs/salary_items.h"
#include "schema/salary_items.h"

namespace qev::own {
namespace {

using namespace layout;

// The form in tsuform.cpp shows the same text 60 wide. A larger value must still fit the text_line
// column, which runs from 210 to 699.
constexpr int text_width = 60;

// Holds one wrapped line, because a band prints fields of a record and a bare Text has none to
// point to.
struct TextLine {
    Text line;
};

const Band<> page_header{
    Height{131},
    box(x(5, 713).y(6, 83)),
    text(Run::company, x(21, 260).y(17, 31), arial_bold(9)),
    label("Personal", x(21, 71).y(36, 50), arial_bold(9)),
    label("Emisión Formulas Liquidación", x(21, 189).y(55, 69), arial_bold(9)),
    label("Fecha:", x(597, 633).y(18, 32), arial_bold(9)),
    text(Run::date, x(645, 700).y(17, 31)),
    label("Hora:", x(597, 626).y(36, 50), arial_bold(9)),
    text(Run::time, x(645, 700).y(35, 49)),
    label("Página:", x(597, 638).y(55, 69), arial_bold(9)),
    amount(Run::page, "999999", x(645, 686).y(54, 68)),
    box(x(5, 713).y(90, 125)),
    label("Formula", x(27, 72).y(100, 114), arial_bold(9)),
    label("Observaciones", x(210, 295).y(100, 114), arial_bold(9)),
};

const Band<Forliq> formula_line{
    Height{24},
    amount(&Forliq::form_hade, "999", x(24, 44).y(8, 22)),
    text(&Forliq::des_form, x(71, 280).y(7, 21)),
};

// Starts at 210, where the heading Observaciones starts, so the formula's text falls under it.
// Moving one means moving the other.
const Band<TextLine> text_line{
    Height{18},
    text(&TextLine::line, x(210, 699).y(0, 14)),
};

}  // namespace

void rsuform(Workstation& ws) {
    Report report{ws, {.title = "Emisión Formulas Liquidación", .output = Output::screen, .bottom_margin = 96}};
    report.head_pages_with(page_header);
    for (const Forliq& formula : ws.db.walk(forliq)) {
        report.print(formula_line, formula);
        // A text of 150 characters takes at least three lines here, as two hold no more than 120.
        for (const Text& line : wrap_lines(formula.dform2, text_width)) report.print(text_line, {line});
        // Tested once per formula, after its text, so a cancelled report does not stop between a
        // description and its lines.
        if (report.cancelled()) break;
    }
    // Reached after a cancellation too, since the break leaves only the loop.
    report.finish();
}

}  // namespace qev::own
