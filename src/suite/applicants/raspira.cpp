// An applicant's sheet: one page with what is kept on him.
#include "platform/core/mask.h"
#include "platform/printing/report.h"
#include "platform/tables/database.h"
#include "programs/applicants.h"
#include "schema/applicants.h"
#include "schema/work_catalogs.h"

namespace qev::suite {
namespace {

// The value is already text, so a single band can print dates, numbers and names alike.
struct Line {
    Text caption;
    Text value;
};

using namespace layout;

const Band<> title{Height{40}, box(x(12, 744).y(8, 32)), text(Run::company, x(21, 400).y(13), arial(10)),
                   label("Ficha de Aspirante", x(500, 735).y(13).aligned(Align::right), arial_bold(10))};
// The caption ends at 220 and the value starts at 230, which keeps the two columns apart. A wider
// caption needs both numbers moved.
const Band<Line> line{Height{20}, text(&Line::caption, x(21, 220), arial_bold(9)), text(&Line::value, x(230, 735))};

// An empty date prints as nothing, so its caption stays with no value beside it.
Text shown(const Date& date) {
    return date.is_empty() ? Text{} : date_to_text(date);
}

}  // namespace

void raspira(Workstation& ws, int card, Output output) {
    // A card with no row does not stop the report: the sheet is printed from a blank applicant.
    const Pacont applicant = ws.db.find_or_blank(pacont, card);
    // Prints 0 as nothing, since it stands for a number never filled in. The card's digit does not
    // go through here, because 0 is a real digit and must be seen.
    const auto number = [](auto value) { return value == 0 ? Text{} : Text::number(value); };
    // The order of this list is the order on paper. Telephones are joined with spaces and then
    // simplified, so a missing middle one leaves a single space between the others.
    const std::vector<Line> lines{
        {"Cédula", masked(applicant.pacnrci, "9,999,999").trimmed() + "-" + Text::number(applicant.pacdgc)},
        {"Nombre", applicant_name(applicant)},
        {"Presentación", shown(applicant.pacfeen)},
        {"Cargo", number(applicant.cod_cargo) + ' ' + ws.db.find_or_blank(cargos, applicant.cod_cargo).des_cargo},
        {"Sueldo Pretendido", applicant.pacsue.is_zero() ? Text{} : applicant.pacsue.text()},
        {"Nacimiento", shown(applicant.pacfen)},
        {"Sexo", applicant.pacsex},
        {"Estado Civil", applicant.pacec},
        {"Dirección", applicant.pacdir},
        {"Zona", applicant.paczon},
        {"Teléfonos", (applicant.pacnte + ' ' + applicant.pacce + ' ' + applicant.pacpte).simplified()},
        {"Carné de Salud", number(applicant.pacnrc) + ' ' + shown(applicant.pacfvc)},
        {"Credencial", applicant.paccss + ' ' + number(applicant.paccsn)},
        {"Libreta de Conducir", number(applicant.paclcn) + ' ' + applicant.paclcc + ' ' + shown(applicant.paclcv)},
    };
    Report report{ws, {"Ficha Aspirante", output}};
    // Set before the lines are printed, so that the first page gets its title too.
    report.on_page_start([&] { report.draw(title); });
    report.print_all(line, lines);
    report.finish();
}

}  // namespace qev::suite
