// The ledger in one currency, with a running balance.
#include "accounting/chart/headings.h"
#include "accounting/statements/ledger_printing.h"

namespace qev::own {
namespace {

using namespace layout;

// One currency per page, so the modality stands once, next to the currency number, and the column
// captions do not repeat it. Code, name and modality are read from the page being headed.
const Band<LedgerPage> header{
    Height{134},
    box(x(9, 714).y(9, 91)),
    text(Run::company, x(18, 257).y(12), arial_bold(9)),
    label("Fecha:", x(578).y(17)),
    text(Run::date, x(641, 696).y(17)),
    label("Contabilidad Central", x(18).y(36)),
    label("Mayor del", x(140).y(36)),
    text(&LedgerPage::period, x(203, 412).y(36)),
    label("Sucursal", x(431).y(36)),
    amount(&LedgerPage::from_branch, "999", x(497, 517).y(36)),
    label("a", x(527).y(36)),
    amount(&LedgerPage::to_branch, "999", x(543, 563).y(36)),
    label("Hora:", x(578).y(40)),
    text(Run::time, x(641, 696).y(40)),
    label("Cuenta", x(18).y(63)),
    amount(&LedgerPage::code, posting_code_mask, x(72, 120).y(63)),
    amount(&LedgerPage::heading, heading_mask, x(132, 222).y(63)),
    text(&LedgerPage::name, x(233, 442).y(63)),
    label("Moneda", x(456).y(63)),
    amount(&LedgerPage::currency, "99", x(509, 522).y(63)),
    label("en", x(531).y(63)),
    text(&LedgerPage::modality, x(553, 566).y(63)),
    label("Página:", x(578).y(63)),
    amount(Run::page, "999999", x(655, 696).y(63)),

    box(x(9, 714).y(98, 127)),
    label("Fecha ", x(50).y(105)),
    label("Asiento", x(122).y(105)),
    label("Debe", x(227).y(105)),
    label("Haber", x(353).y(105)),
    label("Saldo", x(483).y(105)),
    label("Sucursal", x(556).y(105)),
    label("Tipo/Diario", x(628).y(105)),
};

// Just the two columns that a total shares with the other rows. Date and balance are added in
// dated, so the total, which is built on this directly, has neither.
Band<LedgerRow> sides(int height) {
    return {
        Height{height},
        amount(&LedgerRow::debit, "999999999999.99", x(189, 293)),
        amount(&LedgerRow::credit, "999999999999.99", x(317, 421)),
    };
}

// The base for opening and lines. It is constant and is extended twice below, which works because
// with gives a new band and leaves this one as it is.
const Band<LedgerRow> dated = sides(17).with({
    text(&LedgerRow::date, x(34, 103)),
    amount(&LedgerRow::balance, "999999999999.99", x(446, 550)),
});

// Nothing here depends on the modality, so one set serves all calls. It is built from header and
// dated, which must stay above it, as constants in a file are initialised from top to bottom. An
// observation is printed from a bare text, hence std::identity.
const OneCurrencyLedger bands{
    .title = "Mayor en una Moneda",
    .header = header,
    .opening = dated.with({label("Saldo", x(123, 154))}),
    .line = dated.with({
        amount(&LedgerRow::entry, "999999", x(123, 164)),
        amount(&LedgerRow::branch, "999", x(571, 591)),
        amount(&LedgerRow::journal, "9", x(654, 660)),
    }),
    .observation = {Height{19}, text(std::identity{}, x(123, 542))},
    .total = sides(18).with({label("Total", x(123, 150))}),
};

}  // namespace

// The modality is a non-const reference handed on to print_ledger, so a caller must pass a
// variable of its own and not a literal.
void rmayou(Workstation& ws, Decimal from_code, Decimal to_code, Date from, Date to, Text& modality, int from_branch,
            int to_branch, Output output) {
    print_ledger(ws, bands, {from_code, to_code, from, to, from_branch, to_branch}, modality, output);
}

}  // namespace qev::own
