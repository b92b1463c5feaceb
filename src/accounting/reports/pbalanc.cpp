// Exports the debits and credits of the trial balance, in national currency and in dollars.
#include "accounting/reports/trial_balance.h"
#include "platform/exporting/export.h"

namespace qev::own {

void pbalanc(Workstation& ws, Date from, Date to, int from_branch, int to_branch, const Text& with_closing,
             const Text& file, const Text& format, Output) {
    Export<TrialBalanceLine> sheet{ws, {file, format}};
    // Adds a pair of columns: "Mes_MN" gives D_Mes_MN for the debits and C_Mes_MN for the credits.
    // The two member pointers pick the currency and then the month or the period within it.
    const auto both_sides = [&](const Text& name, auto currency, auto span) {
        sheet.column("D_" + name, TrialFigure{currency, span, TrialFigure::debits}, number(15, 2));
        sheet.column("C_" + name, TrialFigure{currency, span, TrialFigure::credits}, number(15, 2));
    };
    sheet.column("Rubro", &TrialBalanceLine::cod_imputa, number(7, 2));
    sheet.column("Descripcion", &TrialBalanceLine::nom_rubro, text(30));
    both_sides("Mes_MN", &TrialBalanceLine::figures, &AccountFigures::month);
    both_sides("Eje_MN", &TrialBalanceLine::figures, &AccountFigures::period);
    both_sides("Mes_DA", &TrialBalanceLine::dollars, &AccountFigures::month);
    both_sides("Eje_DA", &TrialBalanceLine::dollars, &AccountFigures::period);
    // The columns have to be declared before the run, which writes the lines through them. The
    // scope is filled by position: dates first, then branches. Any closing flag but "S" leaves out
    // the closing entries of the last day.
    sheet.run(trial_balance(ws.db, {from, to, from_branch, to_branch}, closing_entries(with_closing), "G"));
}

}  // namespace qev::own
