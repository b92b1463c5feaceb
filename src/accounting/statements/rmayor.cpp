// The ledger in national or foreign currency, with dollars.
#include "accounting/chart/headings.h"
#include "accounting/statements/ledger_printing.h"

namespace qev::own {
namespace {

using namespace layout;

// Bound to LedgerPage and not to fixed values, since account, code and currency belong to the page
// being headed. The modality is printed three times: in the heading, and after Debe and Haber,
// where it tells which currency those two columns are in. The DA columns are the same in either
// modality.
const Band<LedgerPage> header{
    Height{159},
    box(x(9, 746).y(6, 107)),
    text(Run::company, x(15, 254).y(12), arial_bold(9)),
    label("Fecha:", x(614, 650).y(15)),
    text(Run::date, x(677, 732).y(15)),
    label("Contabilidad Central", x(15, 128).y(31)),
    label("Hora:", x(614, 643).y(38)),
    text(Run::time, x(677, 732).y(38)),
    label("Mayor del", x(15, 69).y(50)),
    text(&LedgerPage::period, x(123, 332).y(50)),
    label("en", x(402, 415).y(50)),
    text(&LedgerPage::modality, x(429, 442).y(50)),
    label("Página:", x(614, 655).y(61)),
    amount(Run::page, "999999", x(691, 732).y(61)),
    label("Cuenta", x(15, 54).y(69)),
    amount(&LedgerPage::code, posting_code_mask, x(96, 144).y(69)),
    amount(&LedgerPage::heading, heading_mask, x(168, 258).y(69)),
    text(&LedgerPage::name, x(294, 503).y(69)),
    label("Moneda", x(15, 59).y(88)),
    amount(&LedgerPage::currency, "99", x(96, 109).y(88)),
    text(&LedgerPage::currency_name, x(132, 236).y(88)),
    label("Sucursales", x(294, 358).y(88)),
    amount(&LedgerPage::from_branch, "999", x(393, 413).y(88)),
    label("a", x(427, 433).y(88)),
    amount(&LedgerPage::to_branch, "999", x(447, 467).y(88)),

    box(x(9, 746).y(116, 149)),
    label("Fecha ", x(23, 59).y(125)),
    label("Asiento", x(118, 160).y(125)),
    label("Debe", x(199, 227).y(125)),
    text(&LedgerPage::modality, x(262, 275).y(125), courier_bold(9)),
    label("Haber", x(325, 358).y(125)),
    text(&LedgerPage::modality, x(388, 401).y(125), courier_bold(9)),
    label("Debe DA", x(451, 498).y(125)),
    label("Haber DA", x(568, 620).y(125)),
    label("Suc.", x(667, 691).y(125)),
    label("T/D", x(712, 729).y(125)),
};

// A character takes 7 units here, so the two extra digits of the national mask need 14 more. The
// left edge moves and the right one stays: debit runs from 184 to 281 in national currency and
// from 198 to 281 otherwise, which keeps the decimals in one column. The dollar columns keep one
// width, whatever the modality.
Band<LedgerRow> journal_line(bool national) {
    const Text mask = national ? "99999999999.99" : "999999999.99";
    return {
        Height{17},
        text(&LedgerRow::date, x(23, 92)),
        amount(&LedgerRow::entry, "999999", x(117, 158)),
        amount(&LedgerRow::debit, mask, x(national ? 184 : 198, 281)),
        amount(&LedgerRow::credit, mask, x(national ? 310 : 324, 407)),
        amount(&LedgerRow::second_debit, "999999999.99", x(450, 533)),
        amount(&LedgerRow::second_credit, "999999999.99", x(567, 650)),
        amount(&LedgerRow::branch, "999", x(684, 704)),
        amount(&LedgerRow::journal, "9", x(729, 735)),
    };
}

// The offset is blank space above the row and is added to the height: a top of 0 gives a band of
// 17 units, a top of 17 one of 34. The masks have twelve whole digits, more than those of a line,
// because sums grow larger; they start further left but end at the same 281 and 407.
Band<LedgerRow> sums(const Text& caption, int top, bool dated) {
    return {
        Height{top + 17},
        when(dated, text(&LedgerRow::date, x(23, 92).y(top))),
        label(caption, x(117).y(top)),
        amount(&LedgerRow::debit, "999999999999.99", x(177, 281).y(top)),
        amount(&LedgerRow::credit, "999999999999.99", x(303, 407).y(top)),
        amount(&LedgerRow::second_debit, "999999999.99", x(450, 533).y(top)),
        amount(&LedgerRow::second_credit, "999999999.99", x(567, 650).y(top)),
    };
}

}  // namespace

// Only "ND" selects the wide national columns; any other modality gets the narrower ones. The same
// value goes on to print_ledger, so layout and contents follow one choice.
void rmayor(Workstation& ws, Decimal from_code, Decimal to_code, Date from, Date to, const Text& modality,
            int from_branch, int to_branch, Output output) {
    // Built on each call because the line band depends on the modality. The opening follows on
    // directly, while total and balance have a gap above them. The total carries no date; opening
    // and balance do.
    const TwoCurrencyLedger bands{.title = "Emisión Mayor Contable",
                                  .header = header,
                                  .opening = sums("Saldo", 0, true),
                                  .line = journal_line(modality == "ND"),
                                  .total = sums("Total", 17, false),
                                  .balance = sums("Saldo", 17, true)};
    print_ledger(ws, bands, {from_code, to_code, from, to, from_branch, to_branch}, modality, output);
}

}  // namespace qev::own
