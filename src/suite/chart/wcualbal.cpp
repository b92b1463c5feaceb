// An account's balances by cost centre.
#include "schema/folders.h"
#include "suite/chart/line_balances.h"

namespace qev::suite {

void wcualbal(Workstation& ws, Decimal posting_code) {
    const auto account = viewed_account(ws.db, posting_code);
    if (!account) return;

    const auto cost_centre = [&](const SqlRow& group) -> Text {
        const Text type = group.text(0);
        const int number = group.integer(1);
        // Only a blank type together with number 0 means no cost centre. A type with number 0 is
        // still looked up, and a folder that is not found shows its code without a name.
        if (is_blank(type) && number == 0) return "Sin centro de costos";
        return type + " " + Text::number(number) + "  " + ws.db.find_or_blank(folder, type, number).carpdes1;
    };
    BalanceList list{ws, {.id = "WCualBal", .caption = "Balance por Centro de Costos"}, *account};
    // cost_centre reads the type from column 0 and the number from column 1, so the order of the
    // keys matters.
    list.show("Centro de Costos", [&] { return LineGrouping{"l.carptipo, l.carpnro", cost_centre}; });
}

}  // namespace qev::suite
