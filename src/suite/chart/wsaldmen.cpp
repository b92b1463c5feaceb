// An account's balance of each month.
#include "suite/chart/line_balances.h"

namespace qev::suite {

void wsaldmen(Workstation& ws, Decimal posting_code) {
    const auto account = viewed_account(ws.db, posting_code);
    if (!account) return;

    // The SQL groups by day, and balances adds neighbouring days because they get the same
    // caption. The year keeps apart equal months of two years with nothing posted between them.
    const auto month = [](const SqlRow& day) -> Text {
        return month_name(day.date(0)) + " " + Text::number(day.date(0).year());
    };
    BalanceList list{ws, {.id = "WSaldMen", .caption = "Saldos Mensuales"}, *account};
    list.show("Mes", [&] { return LineGrouping{"l.fechaasien", month}; });
}

}  // namespace qev::suite
