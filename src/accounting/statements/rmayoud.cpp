// The ledger in one currency, with a running balance and each line's voucher and concept.
#include "accounting/chart/headings.h"
#include "accounting/statements/ledger_printing.h"

namespace qev::own {
namespace {

using namespace layout;

// Wider than the header of the ledger without concepts, with the frame reaching 767, to make room
// for voucher and concept. Its column captions must be moved together with the bands below, since
// nothing but equal positions ties them to each other.
const Band<LedgerPage> header{
    Height{143},
    box(x(4, 767).y(4, 103)),
    text(Run::company, x(11, 250).y(13), arial_bold(9)),
    label("Fecha:", x(628).y(10)),
    text(Run::date, x(691, 746).y(10)),
    label("Contabilidad Central", x(11).y(33)),
    label("Hora:", x(628).y(30)),
    text(Run::time, x(691, 746).y(30)),
    label("Mayor del", x(11).y(54)),
    text(&LedgerPage::period, x(93, 302).y(54)),
    label("en", x(324).y(54)),
    text(&LedgerPage::modality, x(359, 372).y(54)),
    label("Sucursal", x(395).y(54)),
    amount(&LedgerPage::from_branch, "999", x(467, 487).y(54)),
    label("a", x(505).y(54)),
    amount(&LedgerPage::to_branch, "999", x(529, 549).y(54)),
    label("Página:", x(628).y(51)),
    amount(Run::page, "999999", x(705, 746).y(51)),
    label("Cuenta", x(11).y(75)),
    amount(&LedgerPage::code, posting_code_mask, x(75, 123).y(75)),
    amount(&LedgerPage::heading, heading_mask, x(142, 232).y(75)),
    text(&LedgerPage::name, x(251, 460).y(75)),
    label("Moneda", x(479).y(75)),
    amount(&LedgerPage::currency, "99", x(542, 555).y(75)),
    text(&LedgerPage::currency_name, x(573, 677).y(75)),

    box(x(4, 767).y(108, 137)),
    label("Fecha ", x(11).y(115)),
    label("Asiento", x(92).y(115)),
    label("Debe", x(179).y(115)),
    label("Haber", x(284).y(115)),
    label("Saldo", x(391).y(115)),
    label("Comprobante", x(462).y(115)),
    label("Concepto", x(578).y(115)),
    label("S", x(734).y(115)),
    label("D", x(753).y(115)),
};

// The masks have eleven whole digits, one fewer than in rmayou, which makes an amount 97 units
// wide instead of 104 and frees space on the right. The total uses these same columns, so it has
// no more room for digits than a single line.
Band<LedgerRow> sides(int height) {
    return {
        Height{height},
        amount(&LedgerRow::debit, "99999999999.99", x(145, 242)),
        amount(&LedgerRow::credit, "99999999999.99", x(252, 349)),
    };
}

// The balance ends at 455, just before the voucher column at 462, so a longer mask here would run
// into it.
const Band<LedgerRow> dated = sides(17).with({
    text(&LedgerRow::date, x(11, 80)),
    amount(&LedgerRow::balance, "99999999999.99", x(358, 455)),
});

// The amounts keep the normal font, while voucher, concept, branch and journal use a small one and
// are set 2 units lower to sit level with them. At 5 units a character, the concept's 149 units
// hold 30 characters. The observation starts under the entry number, at 92, and gets a band to
// itself.
const OneCurrencyLedger bands{
    .title = "Mayor en una Moneda con Cencep",
    .header = header,
    .opening = dated.with({label("Saldo", x(92, 123))}),
    .line = dated.with({
        amount(&LedgerRow::entry, "999999", x(92, 133)),
        text(&LedgerRow::voucher, x(462, 571).y(2), courier(7)),
        text(&LedgerRow::description, x(578, 727).y(2), courier(7)),
        amount(&LedgerRow::branch, "999", x(734, 748).y(2), courier(7)),
        amount(&LedgerRow::journal, "9", x(754, 758).y(2), courier(7)),
    }),
    .observation = {Height{19}, text(std::identity{}, x(92, 511))},
    .total = sides(18).with({label("Total", x(92, 119))}),
};

}  // namespace

// As in rmayou, the modality must be a variable of the caller's, because print_ledger receives it
// by way of a non-const reference.
void rmayoud(Workstation& ws, Decimal from_code, Decimal to_code, Date from, Date to, Text& modality, int from_branch,
             int to_branch, Output output) {
    print_ledger(ws, bands, {from_code, to_code, from, to, from_branch, to_branch}, modality, output);
}

}  // namespace qev::own
