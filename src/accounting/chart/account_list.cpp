/*
 * Gives a screen's list its filters and row source, and separately its columns. Each time the list
 * asks for rows, the whole chart is loaded and tested in memory against the current filter values.
 */
#include "accounting/chart/account_list.h"

#include <algorithm>

namespace qev {
namespace {

std::vector<Account> accounts_passing(Database& db, const AccountFilter& filter, AccountOrder order) {
    std::vector<Account> passing;
    for (auto& [code, account] : load_accounts(db)) {
        if (code >= filter.from_code && account.cod_rubro >= filter.from_heading &&
            contains(account.nom_rubro, filter.name))
            passing.push_back(std::move(account));
    }
    // The map already yields posting-code order, so the other order needs no sort. Being stable,
    // this one keeps that order within a heading: codes 10 and 12 under one heading stay 10, 12.
    if (order == AccountOrder::by_heading) std::ranges::stable_sort(passing, {}, &Account::cod_rubro);
    return passing;
}

}  // namespace

void filter_accounts(AccountList& list, AccountFilter initial, AccountOrder order) {
    // The row callback refers to the filter after this function has returned, so the list holds it
    // instead of a local.
    AccountFilter& filter = list.variable(std::move(initial));
    list.field(filter.from_code, "Imputación >=", &Imputa::cod_imputa);
    list.field(filter.from_heading, "Rubro >=", &Rubros::cod_rubro).mask(heading_mask).same_line();
    list.field(filter.name, "Nombre ::", &Rubros::nom_rubro).capitals().same_line();
    list.rows([&db = list.workstation().db, &filter, order] { return accounts_passing(db, filter, order); });
}

void account_columns(AccountList& list, Text code_title) {
    const Column& code = imputa.column(&Imputa::cod_imputa);
    list.column(&Account::cod_imputa, std::move(code_title), code.type).help(code.help_topic());
    heading_column(list, &Rubros::cod_rubro, " Rubro ").mask(heading_mask);
    heading_column(list, &Rubros::nom_rubro, " Nombre Rubro ").capitals();
}

Field& heading_column(AccountList& list, MemberOf<Rubros> member, Text title) {
    const Column& column = rubros.column(member);
    const auto read = [member](const Rubros& heading) { return member.of(&heading); };
    return list.column(std::move(title), column.type, read).help(column.help_topic());
}

}  // namespace qev
