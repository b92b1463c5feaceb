// The book of one journal.
#include "accounting/reports/journal_book.h"

namespace qev::own {
namespace {

using namespace layout;

// The bands print_journal_book draws with, each reading its own kind of record: BookHeading for
// the header, BookEntry for the row that opens an entry, PrintedBookLine for its lines and
// Turnover for the sums. Debits span 296 to 414 and credits 428 to 546 in the lines, the
// carried-forward row and the total, and the header captions end at the same 414 and 546. Move
// them together, or the sums no longer stand under their amounts. The footer's value goes through
// std::identity because it is the text itself, not a member of a record.
const BookLayout bands{
    .title = "Emisión de Diario Contable",
    .header =
        {
            Height{151},
            box(x(5, 716).y(5, 95)),
            text(Run::company, x(14, 293).y(15)),
            label("Contabilidad Central", x(14, 127).y(38)),
            label("Diario", x(14, 46).y(62)),
            text(&BookHeading::journal, x(66, 170).y(62)),
            label("del", x(182, 198).y(62)),
            text(&BookHeading::period, x(214, 423).y(62)),
            label("Suc :", x(435, 462).y(62)),
            amount(&BookHeading::from_branch, "999", x(481, 501).y(62)),
            label("a", x(509, 515).y(62)),
            amount(&BookHeading::to_branch, "999", x(523, 543).y(62)),
            label("Fecha:", x(586, 622).y(15)),
            text(Run::date, x(649, 704).y(15)),
            label("Hora:", x(586, 615).y(38)),
            text(Run::time, x(649, 704).y(38)),
            label("Página:", x(586, 627).y(62)),
            amount(Run::page, "999999", x(663, 704).y(62)),

            box(x(5, 716).y(107, 138)),
            label("Rubro", x(20, 54).y(116)),
            label("Descripción Rubro", x(124, 228).y(115)),
            text(&BookHeading::debits_caption, x(331, 414).y(115), courier_bold(9)),
            text(&BookHeading::credits_caption, x(463, 546).y(115), courier_bold(9)),
            label("Comprobante", x(560, 636).y(115)),
            label("Suc.", x(657, 681).y(115)),
        },
    .entry =
        {
            Height{17},
            label("Número Asiento :", x(13, 109)),
            amount(&BookEntry::nro_asient, "999999", x(137, 178)),
            label("Fecha :", x(205, 244)),
            text(&BookEntry::fecha_asie, x(267, 336)),
            label("Sucursal :", x(354, 410)),
            amount(&BookEntry::csucucod, "999", x(436, 456)),
            text(&BookEntry::sucunom, x(470, 644)),
        },
    .line =
        {
            Height{17},
            amount(&PrintedBookLine::cod_imputa, "9999.99", x(13, 61)),
            text(&PrintedBookLine::nom_rubro, x(72, 281)),
            amount(&PrintedBookLine::debit, book_amount_mask, x(296, 414)),
            amount(&PrintedBookLine::credit, book_amount_mask, x(428, 546)),
            text(&PrintedBookLine::voucher, x(560, 650)),
            amount(&PrintedBookLine::rengsucu, "999", x(664, 684)),
        },
    .footer =
        {
            Height{27},
            label("Concepto", x(195, 250).y(4), courier(9)),
            text(std::identity{}, x(300, 649).y(4)),
        },
    .carried_forward =
        {
            Height{19},
            label("Transporte", x(72, 141), courier(9)),
            amount(&Turnover::debits, book_amount_mask, x(296, 414)),
            amount(&Turnover::credits, book_amount_mask, x(428, 546)),
        },
    .brought_forward_height = 18,
    .total =
        {
            Height{21},
            label("Total", x(72, 106).y(6), courier(9)),
            amount(&Turnover::debits, book_amount_mask, x(296, 414).y(6)),
            amount(&Turnover::credits, book_amount_mask, x(428, 546).y(6)),
        },
};

}  // namespace

// Prints a single journal, so the entry row has no field for the journal type; the heading names
// it for the whole book. wdiario comes here when both ends of its journal range are equal.
void rdiario(Workstation& ws, Date from, Date to, int journal, int from_branch, int to_branch,
             const Text& currency_kind, Output output) {
    // One journal is written as a range with equal ends: journal 2 gives 2 to 2. The branches and
    // journals are plain ints filled in by position, so the compiler would not notice if they
    // changed places.
    const BookSelection selection{{from, to, from_branch, to_branch}, journal, journal};
    // The journal is passed again beside the selection. Here the two agree, but they are separate
    // arguments: rdiarvar gives a range in one and a fixed journal in the other.
    print_journal_book(ws, bands, selection, journal, currency_kind, output);
}

}  // namespace qev::own
