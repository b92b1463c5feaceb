// Exports the trial balance in one currency.
#include "accounting/reports/trial_balance.h"
#include "platform/exporting/export.h"

namespace qev::own {

// Reads the same lines as the printed balance but takes them as columns. All six amounts come from
// `figures`, the currency asked for, and never from `dollars`, which is why wbalance sends kind
// "G" to pbalanc instead. The last parameter is left unnamed because the destination comes from
// `file` and `format`.
void pbalava(Workstation& ws, Date from, Date to, int from_branch, int to_branch, const Text& with_closing,
             const Text& currency_kind, const Text& file, const Text& format, Output) {
    Export<TrialBalanceLine> sheet{ws, {file, format}};
    // Fixes the currency member and the number format, so a column is told apart by its span and
    // side alone. "Mes_Saldo", for instance, reads `figures.month` and takes its balance.
    const auto amount = [&](const Text& name, auto span, TrialFigure::Side side) {
        sheet.column(name, TrialFigure{&TrialBalanceLine::figures, span, side}, number(15, 2));
    };
    sheet.column("Rubro", &TrialBalanceLine::cod_imputa, number(7, 2));
    sheet.column("Descripcion", &TrialBalanceLine::nom_rubro, text(30));
    amount("Mes_Debito", &AccountFigures::month, TrialFigure::debits);
    amount("Mes_Credito", &AccountFigures::month, TrialFigure::credits);
    amount("Mes_Saldo", &AccountFigures::month, TrialFigure::balance);
    amount("Eje_Debito", &AccountFigures::period, TrialFigure::debits);
    amount("Eje_Credito", &AccountFigures::period, TrialFigure::credits);
    amount("Eje_Saldo", &AccountFigures::period, TrialFigure::balance);
    // An account that did not move in the chosen currency gives no row, since trial_balance has
    // already left it out.
    sheet.run(trial_balance(ws.db, {from, to, from_branch, to_branch}, closing_entries(with_closing), currency_kind));
}

}  // namespace qev::own
