// An account's balances by branch or by journal.
#include "programs/company.h"
#include "programs/journal.h"
#include "suite/chart/line_balances.h"

namespace qev::suite {

void wsaldos(Workstation& ws, Decimal posting_code) {
    const auto account = viewed_account(ws.db, posting_code);
    if (!account) return;

    const auto named_by = [&ws](const Program<void(int, Text&)>& look_up) {
        // look_up is captured by copy because the lambda is called after named_by has returned,
        // when its parameter is gone.
        return [&ws, look_up](const SqlRow& group) -> Text {
            Text name;
            look_up(ws, group.integer(0), name);
            return Text::number(group.integer(0)) + "  " + name;
        };
    };
    // The branch is read from the line and the journal type from the entry's header, hence the
    // different prefixes.
    const LineGrouping by_branch{"l.rengsucu", named_by(pgetsnom)};
    const LineGrouping by_journal{"c.tipo_diari", named_by(pdestdi)};

    Text breakdown = "S";
    BalanceList list{ws, {.id = "WSaldos", .caption = "Saldos por Sucursal o Tipo de Diario"}, *account};
    list.choice(breakdown, "Por", {{"S", "Sucursal"}, {"D", "Tipo de Diario"}}).same_line();
    // Reads `breakdown` at each reload, so the same list changes its grouping when the user picks
    // the other choice.
    list.show("Sucursal o Diario", [&] { return breakdown == "S" ? by_branch : by_journal; });
}

}  // namespace qev::suite
