// The book of several journals, their entries mixed in date order.
#include "accounting/reports/journal_book.h"
#include "schema/journal.h"

namespace qev::own {
namespace {

using namespace layout;

// The same set of bands as in rdiario, with positions of its own. The entry row also carries
// `tipo_diari` at its right end, because entries of several journals are mixed here and the
// heading cannot tell which one an entry belongs to. Its mask has one digit, like the field in
// which wdiario asks for the journals. Debits span 301 to 419 and credits 433 to 551 in the lines,
// the carried-forward row and the total, and the captions end at the same edges, so a change to
// one of these places has to be made in all of them.
const BookLayout bands{
    .title = "Varios Diarios",
    .header =
        {
            Height{146},
            box(x(11, 714).y(5, 99)),
            text(Run::company, x(18, 257).y(14), arial_bold(9)),
            label("Contabilidad Central", x(18, 131).y(40)),
            label("Diario", x(18, 50).y(67)),
            text(&BookHeading::journal, x(70, 174).y(67)),
            label("del", x(186, 202).y(67)),
            text(&BookHeading::period, x(218, 427).y(67)),
            label("Suc :", x(440, 467).y(67)),
            amount(&BookHeading::from_branch, "999", x(486, 506).y(67)),
            label("a", x(516, 522).y(67)),
            amount(&BookHeading::to_branch, "999", x(533, 553).y(67)),
            label("Fecha:", x(585, 621).y(18)),
            text(Run::date, x(648, 703).y(18)),
            label("Hora:", x(585, 614).y(44)),
            text(Run::time, x(648, 703).y(44)),
            label("Página:", x(585, 626).y(71)),
            amount(Run::page, "999999", x(662, 703).y(71)),

            box(x(11, 714).y(106, 137)),
            label("Rubro", x(18, 52).y(115)),
            label("Descripción Rubro", x(77, 181).y(114)),
            text(&BookHeading::debits_caption, x(336, 419).y(114), courier_bold(9)),
            text(&BookHeading::credits_caption, x(468, 551).y(114), courier_bold(9)),
            label("Comprobante", x(572, 648).y(114)),
            label("Sucursal", x(654, 704).y(114)),
        },
    .entry =
        {
            Height{17},
            label("Número Asiento :", x(18, 114).y(1)),
            amount(&BookEntry::nro_asient, "999999", x(137, 178).y(1)),
            label("Fecha :", x(200, 239).y(1)),
            text(&BookEntry::fecha_asie, x(261, 330).y(1)),
            label("Sucursal :", x(352, 408).y(1)),
            amount(&BookEntry::csucucod, "999", x(430, 450).y(1)),
            text(&BookEntry::sucunom, x(471, 645).y(1)),
            amount(&BookEntry::tipo_diari, "9", x(668, 674).y(1)),
        },
    .line =
        {
            Height{17},
            amount(&PrintedBookLine::cod_imputa, "9999.99", x(18, 66)),
            text(&PrintedBookLine::nom_rubro, x(77, 286)),
            amount(&PrintedBookLine::debit, book_amount_mask, x(301, 419)),
            amount(&PrintedBookLine::credit, book_amount_mask, x(433, 551)),
            text(&PrintedBookLine::voucher, x(565, 655)),
            amount(&PrintedBookLine::rengsucu, "999", x(669, 689)),
        },
    .footer =
        {
            Height{27},
            label("Concepto", x(121, 176).y(6), courier(9)),
            text(std::identity{}, x(248, 597).y(6)),
        },
    .carried_forward =
        {
            Height{17},
            label("Transporte", x(77, 146), courier(9)),
            amount(&Turnover::debits, book_amount_mask, x(301, 419)),
            amount(&Turnover::credits, book_amount_mask, x(433, 551)),
        },
    .brought_forward_height = 16,
    .total =
        {
            Height{23},
            label("Total", x(77, 111).y(8), courier(9)),
            amount(&Turnover::debits, book_amount_mask, x(301, 419).y(8)),
            amount(&Turnover::credits, book_amount_mask, x(433, 551).y(8)),
        },
};

}  // namespace

// wdiario comes here when the two ends of the journal range differ, and sends a single journal to
// rdiario. The parameters are six ints around two dates, so a call has to keep their order:
// journals first, then branches, the reverse of the order inside the selection.
void rdiarvar(Workstation& ws, Date from, Date to, int from_journal, int to_journal, int from_branch, int to_branch,
              const Text& currency_kind, Output output) {
    // The journal range decides which entries are gathered and has no influence on the journal
    // passed to print_journal_book. Asking for 2 to 4 selects journals 2, 3 and 4, yet the call
    // below still gives general_journal. Passing `from_journal` there instead would make the book
    // depend on where the range happens to start.
    const BookSelection selection{{from, to, from_branch, to_branch}, from_journal, to_journal};
    // Whatever journals it gathers, this book is the general journal.
    print_journal_book(ws, bands, selection, general_journal, currency_kind, output);
}

}  // namespace qev::own
