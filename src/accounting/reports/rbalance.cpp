// The trial balance in national currency and, on a second line, in dollars.
#include "accounting/reports/trial_balance_printout.h"

namespace qev::own {
namespace {

using namespace layout;

// Built once per run, so the period and branches are those of `scope` at that moment. "M/N" stands
// above "D/A" in the same order as the two rows of amounts in each line below, national currency
// first. The captions from "Debitos mes" to "Saldo Ejer." lie within the spans of `columns`, so a
// column that moves must take its caption along.
Band<> header(const ReportScope& scope) {
    return {
        Height{157},
        box(x(8, 753).y(6, 109)),
        text(Run::company, x(16, 255).y(14), arial_bold(9)),
        label("Contabilidad Central", x(16, 129).y(34)),
        label("Balance de saldos en moneda nacional y dolares del período", x(16, 357).y(55)),
        label("Sucursales", x(16, 80).y(77)),
        amount(scope.from_branch, "999", x(110, 130).y(77)),
        label("a", x(139, 145).y(77)),
        amount(scope.to_branch, "999", x(155, 175).y(77)),
        label("Desde", x(203, 238).y(77)),
        text(scope.from, "99/99/99", x(256, 311).y(77)),
        label("Hasta", x(331, 363).y(77)),
        text(scope.to, "99/99/99", x(385, 440).y(77)),
        label("Fecha :", x(613, 652).y(19)),
        text(Run::date, x(685, 740).y(19)),
        label("Hora:", x(613, 642).y(39)),
        text(Run::time, x(685, 740).y(39)),
        label("Página:", x(613, 654).y(60)),
        amount(Run::page, "999999", x(699, 740).y(60)),

        box(x(8, 753).y(115, 150)),
        label("Rubro", x(16, 50).y(126), courier_bold(8)),
        label("M/N", x(196, 210).y(119), courier_bold(7)),
        label("D/A", x(196, 210).y(136), courier_bold(7)),
        label("Debitos  mes ", x(225, 289).y(127), courier_bold(7)),
        label("Creditos mes", x(317, 376).y(127), courier_bold(7)),
        label("Saldo mes", x(414, 458).y(127), courier_bold(7)),
        label("Debitos Ejer.", x(494, 558).y(127), courier_bold(7)),
        label("Creditos Ejer.", x(583, 652).y(127), courier_bold(7)),
        label("Saldo Ejer.", x(679, 733).y(127), courier_bold(7)),
    };
}

// The order matters: with_amounts fills these places one after the other with the month's debits,
// credits and balance, then the period's. Each is 79 wide, which has to hold the sixteen
// characters of the amount mask.
constexpr TrialColumns columns{x(218, 297), x(307, 386), x(397, 476), x(487, 566), x(578, 657), x(667, 746)};

// with_amounts returns a copy of the band with six amounts added, so calling it on its own result
// gives twelve. Both rows use the same columns, with the dollars 16 lower.
TrialBand with_both_currencies(const TrialBand& band, int top) {
    const TrialBand national = with_amounts(band, &TrialBalanceLine::figures, columns, top);
    return with_amounts(national, &TrialBalanceLine::dollars, columns, top + 16);
}

// The code and name stand on the first row alone. A height of 32 makes room for two rows, at 0 and
// 16. This must stay above `detail`, which is built from it, because objects at this level are
// initialised in the order they are written.
const TrialBand account{
    Height{32},
    amount(&TrialBalanceLine::cod_imputa, "9999.99", x(16, 50), courier(7)),
    text(&TrialBalanceLine::nom_rubro, x(58, 207), courier(7)),
};
const TrialBand detail = with_both_currencies(account, 0);
// Starting at 8 puts the national sums at 8 and the dollar sums at 24, inside the height of 42.
// The band reads the same members as `detail`, so print_by_chapter can hand it a line that holds
// sums.
const TrialBand total = with_both_currencies({Height{42}, label("Total", x(58, 92).y(7), courier_bold(8))}, 8);

}  // namespace

// Takes no currency kind, because its layout is made for two currencies at once.
void rbalance(Workstation& ws, Date from, Date to, int from_branch, int to_branch, const Text& with_closing,
              Output output) {
    const ReportScope scope{from, to, from_branch, to_branch};
    Report report{ws, {"Emisión Balance Contable", output}};
    // Set before anything is printed, so that the first page also gets its heading.
    report.head_pages_with(header(scope));
    // Kind "G" puts national currency in `figures` and also keeps accounts that moved in dollars
    // alone. With "N" those accounts would be missing from the dollar rows.
    print_by_chapter(report, trial_balance(ws.db, scope, closing_entries(with_closing), "G"), detail, &total);
    report.finish();
}

}  // namespace qev::own
