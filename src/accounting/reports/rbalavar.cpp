// The trial balance in one currency.
#include "accounting/reports/trial_balance_printout.h"

namespace qev::own {
namespace {

using namespace layout;

// Completes the heading "Balance de saldos en moneda". Kind "N" has no case of its own and reaches
// "nacional" as the fallback, just as trial_balance falls back to the national figures.
Text currency_word(const Text& kind) {
    return kind == "E" ? "extranjera" : kind == "D" ? "dolares" : kind == "C" ? "constante" : "nacional";
}

// The kind is turned into its word here, once, and the heading then keeps that text for the whole
// run. With "D" it reads "Balance de saldos en moneda dolares". The column captions say nothing of
// the currency, so this word is what tells one printout from another.
Band<> header(const ReportScope& scope, const Text& currency_kind) {
    return {
        Height{137},
        box(x(2, 749).y(5, 88)),
        text(Run::company, x(10, 249).y(10), arial_bold(9)),
        label("Contabilidad Central", x(10, 123).y(29)),
        label("Balance de saldos en moneda", x(10, 179).y(49)),
        text(currency_word(currency_kind), x(211, 280).y(49), courier_bold(9)),
        label("Período", x(10, 53).y(68)),
        text(scope.from, "99/99/99", x(93, 148).y(68), courier_bold(9)),
        label("al", x(161, 170).y(68)),
        text(scope.to, "99/99/99", x(187, 242).y(68), courier_bold(9)),
        label("Sucursales", x(302, 366).y(68)),
        amount(scope.from_branch, "999", x(403, 423).y(68), courier_bold(9)),
        label("a", x(437, 443).y(68)),
        amount(scope.to_branch, "999", x(457, 477).y(68), courier_bold(9)),
        label("Fecha :", x(608, 647).y(16)),
        text(Run::date, x(681, 736).y(16)),
        label("Hora :", x(608, 640).y(35)),
        text(Run::time, x(681, 736).y(35)),
        label("Página:", x(608, 649).y(55)),
        amount(Run::page, "999999", x(695, 736).y(55)),

        box(x(2, 749).y(96, 131)),
        label("Rubro", x(10, 44).y(107), courier_bold(8)),
        label("Debitos mes", x(226, 280).y(108), courier_bold(7)),
        label("Creditos mes", x(314, 373).y(108), courier_bold(7)),
        label("Saldo  mes", x(409, 458).y(108), courier_bold(7)),
        label("Debitos Ejer.", x(491, 555).y(108), courier_bold(7)),
        label("Creditos Ejer.", x(579, 648).y(108), courier_bold(7)),
        label("Saldo Ejer.", x(675, 729).y(108), courier_bold(7)),
    };
}

// Filled from left to right by with_amounts: three places for the month, then three for the
// period. The captions in `header` are set by hand over the same spans and have to move with them.
constexpr TrialColumns columns{x(214, 293), x(304, 383), x(394, 473), x(484, 563), x(574, 653), x(663, 742)};

// One currency needs a single row, so a height of 18 is enough. `detail` copies this band when it
// is initialised, so it has to be defined first.
const TrialBand account{
    Height{18},
    amount(&TrialBalanceLine::cod_imputa, "9999.99", x(10, 44), courier(7)),
    text(&TrialBalanceLine::nom_rubro, x(55, 204), courier(7)),
};
// The caption is a band of its own so that the amounts can be added to it in the same way as to
// `account`. It stands at 6 and the sums at 7, within a height of 26.
const TrialBand total_caption{Height{26}, label("Total Moneda", x(55, 138).y(6), courier_bold(8))};
// `figures` already holds the currency asked for, so the same bands serve each kind without
// choosing again.
const TrialBand detail = with_amounts(account, &TrialBalanceLine::figures, columns, 0);
const TrialBand total = with_amounts(total_caption, &TrialBalanceLine::figures, columns, 7);

}  // namespace

// The kind is used three times and must be the same each time: for the word in the heading, for
// the figures, and to decide whether chapters are totalled. For "E" each chapter still ends with a
// new page, but no sum is printed, because adding dollars to another currency would give a
// meaningless number.
void rbalavar(Workstation& ws, Date from, Date to, int from_branch, int to_branch, const Text& with_closing,
              const Text& currency_kind, Output output) {
    const ReportScope scope{from, to, from_branch, to_branch};
    Report report{ws, {"Emisión de Balances", output}};
    // The heading comes before the first line, since print_by_chapter starts printing at once.
    report.head_pages_with(header(scope, currency_kind));
    // Accounts kept in different currencies have no total.
    print_by_chapter(report, trial_balance(ws.db, scope, closing_entries(with_closing), currency_kind), detail,
                     currency_kind == "E" ? nullptr : &total);
    // Comes after the last chapter has been closed, so its total and page break are already in the
    // report.
    report.finish();
}

}  // namespace qev::own
