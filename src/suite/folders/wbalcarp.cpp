// A folder's balance, account by account.
#include "schema/folders.h"
#include "suite/chart/line_balances.h"

namespace qev::suite {

void wbalcarp(Workstation& ws, const Text& type, int number) {
    // With no folder given there is nothing to show and the call ends quietly, whereas a folder
    // given but not found throws.
    if (is_blank(type) && number == 0) return;
    const auto viewed = ws.db.find(folder, type, number);
    if (!viewed) throw MissingRow{};

    std::map<Decimal, Account> accounts = load_accounts(ws.db);
    // Titles a group by the account code in its first column. A code that the chart lacks gets an
    // entry holding just the code, so its group still has a title.
    const auto account = [&](const SqlRow& group) {
        const Decimal code = group.decimal(0);
        return account_title(accounts.try_emplace(code, Account{{}, code}).first->second);
    };
    BalanceList list{ws,
                     {.id = "WBalCarp",
                      .caption = "Balance de Carpeta",
                      .help_topic = 40443,
                      .header = Header::company,
                      .banner = type + " " + Text::number(number) + "  " + viewed->carpdes1},
                     "l.carptipo = ? AND l.carpnro = ?",
                     {type, number}};
    list.show("Imputación", [&] { return LineGrouping{"l.cod_imputa", account}; });
}

}  // namespace qev::suite
