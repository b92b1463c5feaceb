/*
 * Joins `imputa` and `rubros` into `Account` values, for the whole chart at once or for a single
 * code.
 */
#include "accounting/chart/headings.h"

#include "platform/tables/database.h"

namespace qev {
namespace {

Account joined(const Imputa& code, Rubros heading) {
    // A heading that was not found comes in blank, so its code is taken from the posting code.
    heading.cod_rubro = code.cod_rubro;
    return {std::move(heading), code.cod_imputa};
}

}  // namespace

std::map<int, Rubros> load_headings(Database& db) {
    std::map<int, Rubros> headings;
    for (const Rubros& heading : db.walk(rubros)) headings.emplace_hint(headings.end(), heading.cod_rubro, heading);
    return headings;
}

std::map<Decimal, Account> load_accounts(Database& db) {
    std::map<int, Rubros> headings = load_headings(db);
    std::map<Decimal, Account> accounts;
    // For a code whose heading has no row, `[]` adds a blank one to the local map, so the code is
    // still listed.
    for (const Imputa& code : db.walk(imputa))
        accounts.emplace_hint(accounts.end(), code.cod_imputa, joined(code, headings[code.cod_rubro]));
    return accounts;
}

Account account_of(Database& db, Decimal posting_code) {
    const auto code = db.find(imputa, posting_code);
    return code ? joined(*code, db.find_or_blank(rubros, code->cod_rubro)) : Account{{}, posting_code};
}

}  // namespace qev
