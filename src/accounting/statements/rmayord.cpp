// The ledger in national or foreign currency, with dollars, and with each line's voucher and concept.
#include "accounting/chart/headings.h"
#include "accounting/statements/ledger_printing.h"

namespace qev::own {
namespace {

using namespace layout;

// Used for the body rows, so that voucher and concept fit beside four amounts. A character takes 5
// units in it: the 22 characters of a 109-unit voucher column, for example.
constexpr Font small = courier(7);

// Bound to the page's account like the header of the plain ledger, but it shows the currency by
// name only, without its number, and the modality just once. The captions Debe and Haber therefore
// rely on the heading to tell their currency.
const Band<LedgerPage> header{
    Height{143},
    box(x(9, 748).y(5, 103)),
    text(Run::company, x(18, 257).y(13), arial_bold(9)),
    label("Fecha:", x(619).y(13)),
    text(Run::date, x(682, 737).y(13)),
    label("Contabilidad Central", x(18).y(33)),
    label("Hora:", x(619).y(33)),
    text(Run::time, x(682, 737).y(33)),
    label("Mayor del", x(18).y(54)),
    text(&LedgerPage::period, x(92, 301).y(54)),
    label("en", x(347).y(54)),
    text(&LedgerPage::modality, x(374, 387).y(54)),
    label("Sucursal", x(419).y(54)),
    amount(&LedgerPage::from_branch, "999", x(499, 519).y(54)),
    label("a", x(533).y(54)),
    amount(&LedgerPage::to_branch, "999", x(553, 573).y(54)),
    label("Página:", x(619).y(54)),
    amount(Run::page, "999999", x(696, 737).y(54)),
    label("Cuenta", x(18).y(75)),
    amount(&LedgerPage::code, posting_code_mask, x(76, 124).y(75)),
    amount(&LedgerPage::heading, heading_mask, x(141, 231).y(75)),
    text(&LedgerPage::name, x(247, 456).y(75)),
    label("Moneda", x(503).y(75)),
    text(&LedgerPage::currency_name, x(559, 663).y(75)),

    box(x(9, 748).y(108, 137)),
    label("Fecha ", x(18).y(115)),
    label("Asiento", x(83).y(115)),
    label("Debe", x(153).y(115)),
    label("Haber", x(222).y(115)),
    label("Debe DA", x(288).y(115)),
    label("Haber DA", x(357).y(115)),
    label("Comprobante", x(430).y(115)),
    label("Concepto", x(551).y(115)),
    label("S", x(711).y(115)),
    label("D", x(731).y(115)),
};

// The wide mask needs 69 units, the narrow one 59. Debit keeps its left edge and grows to the
// right, from 196 to 206; credit keeps its right edge and grows to the left, from 219 to 209. In
// national currency that leaves only 3 units between the two columns, so neither can be widened
// without moving the other.
Band<LedgerRow> journal_line(bool national) {
    const Text mask = national ? "99999999999.99" : "999999999.99";
    return {
        Height{15},
        text(&LedgerRow::date, x(18, 67), small),
        amount(&LedgerRow::entry, "999999", x(83, 112), small),
        amount(&LedgerRow::debit, mask, x(137, national ? 206 : 196), small),
        amount(&LedgerRow::credit, mask, x(national ? 209 : 219, 278), small),
        amount(&LedgerRow::second_debit, "999999999.99", x(287, 346), small),
        amount(&LedgerRow::second_credit, "999999999.99", x(355, 414), small),
        text(&LedgerRow::voucher, x(430, 539), small),
        text(&LedgerRow::description, x(551, 700), small),
        amount(&LedgerRow::branch, "999", x(711, 725), small),
        amount(&LedgerRow::journal, "9", x(731, 735), small),
    };
}

// Height and offset are given separately here, so a caller must leave room for the text below the
// offset: the total uses 21 with a top of 7, which leaves 14. Debit ends at 196, where a narrow
// line amount ends; a national one runs on to 206. Credit ends at 278 in every case.
Band<LedgerRow> sums(const Text& caption, int height, int top, bool dated) {
    return {
        Height{height},
        when(dated, text(&LedgerRow::date, x(18, 67).y(top), small)),
        label(caption, x(83, 107).y(top), courier_bold(7)),
        amount(&LedgerRow::debit, "999999999999.99", x(122, 196).y(top), small),
        amount(&LedgerRow::credit, "999999999999.99", x(204, 278).y(top), small),
        amount(&LedgerRow::second_debit, "999999999.99", x(287, 346).y(top), small),
        amount(&LedgerRow::second_credit, "999999999.99", x(355, 414).y(top), small),
    };
}

}  // namespace

void rmayord(Workstation& ws, Decimal from_code, Decimal to_code, Date from, Date to, const Text& modality,
             int from_branch, int to_branch, Output output) {
    // The line band is chosen by modality, so this set cannot be a constant of the file as it is
    // in the one-currency ledgers. The opening has no offset and keeps the 15 units of a line, so
    // it reads as the first row of the account. Total and balance stand 7 units lower to set them
    // apart, and just the total goes without a date.
    const TwoCurrencyLedger bands{.title = "Mayor con Conceptos de Línea",
                                  .header = header,
                                  .opening = sums("Saldo", 15, 0, true),
                                  .line = journal_line(modality == "ND"),
                                  .total = sums("Total", 21, 7, false),
                                  .balance = sums("Saldo", 21, 7, true)};
    // The code, date and branch limits are passed as one group in the order print_ledger expects;
    // since they are matched by position, swapping two of the same type would still compile.
    print_ledger(ws, bands, {from_code, to_code, from, to, from_branch, to_branch}, modality, output);
}

}  // namespace qev::own
