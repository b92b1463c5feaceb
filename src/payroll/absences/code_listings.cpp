// The printouts of the catalogue of absence codes, with the salary item of each.
#include "payroll/absences/code_listings.h"

#include "platform/printing/report.h"
#include "platform/tables/database.h"
#include "programs/absences.h"
#include "programs/startup.h"
#include "schema/absences.h"
#include "schema/salary_items.h"
#include "schema/users.h"

namespace qev::own {
namespace {

using namespace layout;

// Prints the absence codes in one of two orders through a single routine. print_codes picks the
// title, layout and walk, and print_rows turns each record into a ListedCode and draws it with
// bands built from that layout. The numeric listing also ends with a closing line that gives the
// pages and who asked for it. listed_code stands outside the unnamed namespace, so other code can
// build the same row.
constexpr auto alphabetic_title = "Reporte Alfabético Inasist.";
constexpr auto numeric_title = "Reporte Numérico Inasistencias";

using Code = ListedCode;

// Filled in after the last row, because the number of pages is not known before then.
struct Closing {
    int pages = 0;
    Text user_name;
    Text workstation;
};

// The two printouts differ only in their title and in a few units of their columns.
struct Layout {
    // `shift` moves the columns from the discount onwards to the right. The type column moves by 3
    // whenever the shift is not 0.
    int header_height, row_height, shift;
    const char* heading;
};
constexpr Layout alphabetic{133, 26, 0, "Reporte Alfabético de Inasistencias "};
constexpr Layout numeric{135, 25, 5, "Reporte de Inasistencias "};

// Only the left edges of the captions move. The numeric layout puts the type at 273 and the
// discount at 311, against 270 and 306 in the alphabetic one.
Band<> page_header(const Layout& at) {
    const int s = at.shift;
    return Band<>{
        Height{at.header_height},
        box(x(7, 742).y(4, 82)),
        text(Run::company, x(16, 300).y(14, 30), arial(10)),
        label("Personal", x(16, 70).y(36, 50), arial_bold(9)),
        label(at.heading, x(16, 260).y(55, 69), arial_bold(9)),
        label("Fecha:", x(597, 633).y(18, 32), arial_bold(9)),
        text(Run::date, x(645, 700).y(17, 31)),
        label("Hora:", x(597, 626).y(36, 50), arial_bold(9)),
        text(Run::time, x(645, 700).y(35, 49)),
        label("Página:", x(597, 638).y(55, 69), arial_bold(9)),
        amount(Run::page, "999999", x(645, 686).y(54, 68)),
        box(x(7, 742).y(90, 123)),
        label("Inasistencia", x(16, 90).y(101, 115), arial_bold(9)),
        label("Tipo", x(270 + (s ? 3 : 0), 300).y(101, 115), arial_bold(9)),
        label("Descuenta", x(306 + s, 370).y(101, 115), arial_bold(9)),
        label("Licencia", x(456 + s, 510).y(101, 115), arial_bold(9)),
        label("Haber o descuento", x(519 + s, 640).y(101, 115), arial_bold(9)),
    };
}

// Applies the offsets of page_header, but to both edges, so each field keeps its width: the
// discount runs from 306 to 445, or from 311 to 450 when shifted. The two functions must change
// together.
Band<Code> detail_line(const Layout& at) {
    const int s = at.shift;
    const int t = s ? 3 : 0;
    return Band<Code>{
        Height{at.row_height},
        amount(&Code::codinas, "999", x(16, 36).y(0, 14)),
        text(&Code::desinas, x(48, 257).y(0, 14)),
        text(&Code::inatipo, x(278 + t, 284 + t).y(0, 14)),
        text(&Code::discount, x(306 + s, 445 + s).y(0, 14)),
        text(&Code::inaafclice, x(476 + s, 482 + s).y(0, 14)),
        amount(&Code::cod_hade, "999", x(519 + s, 539 + s).y(0, 14)),
        text(&Code::des_hade, x(550 + s, 724 + s).y(0, 14)),
    };
}

// The program name and title are fixed to the numeric listing, the only one that print_codes
// closes with this line.
const Band<Closing> closing_line{
    Height{32},
    line(x(15, 89).y(5)),
    label("Fin del Reporte ", x(15, 89).y(9), arial(8)),
    label("RNInasi", x(93, 172).y(9), arial(8)),
    label(numeric_title, x(183, 340).y(9), arial(8)),
    label("Total de Páginas", x(347, 425).y(9), arial(8)),
    amount(&Closing::pages, "999999", x(430, 465).y(9), arial(8)),
    label("Solicitado por", x(480, 544).y(9), arial(8)),
    text(&Closing::user_name, x(549, 615).y(9), arial(8)),
    label("Puesto", x(622, 654).y(9), arial(8)),
    text(&Closing::workstation, x(658, 707).y(9), arial(8)),
};

// `rows` is a template parameter, so a walk in either order can be passed straight in and is read
// one record at a time.
void print_rows(Workstation& ws, Output output, const Text& title, const Layout& at, const auto& rows,
                bool with_closing) {
    Report report{ws, {.title = title, .output = output, .bottom_margin = 96}};
    report.head_pages_with(page_header(at));
    const Band<Code> detail = detail_line(at);
    ws.ui.show_status_message("Imprimiendo...");
    for (const Inasis& row : rows) {
        report.print(detail, listed_code(ws, row));
        // Cancelling ends the loop only. What follows still runs, so the status message is cleared
        // and the report is finished.
        if (report.cancelled()) break;
    }
    if (with_closing) {
        Closing closing;
        int user = supervisor;
        pgetusua(ws, user, closing.user_name);
        closing.workstation = ws.name;
        // Room is made before the page number is read. If the line has to go to a new page, the
        // total then counts that page as well.
        report.make_room(closing_line.room);
        closing.pages = report.page_number();
        report.draw(closing_line, closing);
    }
    ws.ui.show_status_message({});
    report.finish();
}

}  // namespace

// Completes a record with the name of its salary item and with two texts that pdetdesi and
// pdesdina write into `code`. A salary item that is not found leaves its name blank. The printouts
// here have no column for `kind`.
ListedCode listed_code(Workstation& ws, const Inasis& row) {
    ListedCode code{.codinas = row.codinas,
                    .desinas = row.desinas,
                    .inatipo = row.inatipo,
                    .inaafclice = row.inaafclice,
                    .cod_hade = row.cod_hade,
                    .des_hade = ws.db.find_or_blank(habyde, row.cod_hade).des_hade};
    pdetdesi(ws, row.codinas, code.discount);
    pdesdina(ws, row.codinas, code.kind);
    return code;
}

// The numeric listing names no index and walks the table in its default order, while the
// alphabetic one asks for INASALF.
void print_codes(Workstation& ws, Output output, CodeOrder order) {
    if (order == CodeOrder::alphabetic) {
        print_rows(ws, output, alphabetic_title, alphabetic, ws.db.walk(inasis, INASALF), false);
    } else {
        print_rows(ws, output, numeric_title, numeric, ws.db.walk(inasis), true);
    }
}

}  // namespace qev::own
