// wrplan and wiplan: the chart by heading and by posting code, to choose an account from.
#include "accounting/chart/account_list.h"

namespace qev::suite {
namespace {

// Both browsers share this list and differ in their titles and in the order of the accounts.
void browse(Workstation& ws, ScreenOptions options, const AccountFilter& filter, AccountOrder order, Decimal& chosen) {
    options.help_topic = 40041;
    PromptPanel<Account> prompt{ws, std::move(options)};
    filter_accounts(prompt, filter, order);
    account_columns(prompt);
    // An account's currency is kept in its heading, so this column is read from there.
    heading_column(prompt, &Rubros::cod_moneda, " Moneda ");
    prompt.choose(&Account::cod_imputa, chosen);
}

}  // namespace

void wrplan(Workstation& ws, int from_heading, Decimal& posting_code, const Text& name) {
    // The posting code plays two parts: its value on entry goes into the filter, and the chosen
    // account's code replaces it. Giving up the choice must therefore be expected to leave the
    // entry value in use.
    browse(ws, {.id = "WRPlan", .caption = "Plan de Cuentas por Rubro"}, {posting_code, from_heading, name},
           AccountOrder::by_heading, posting_code);
}

void wiplan(Workstation& ws, int from_heading, Decimal& posting_code, const Text& name) {
    browse(ws, {.id = "WIPlan", .caption = "Plan de Cuentas por Imputación"}, {posting_code, from_heading, name},
           AccountOrder::by_posting_code, posting_code);
}

}  // namespace qev::suite
