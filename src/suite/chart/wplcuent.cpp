// Prints or exports the chart: every heading, indented by its level, with its posting codes.
#include "accounting/chart/headings.h"
#include "platform/core/mask.h"
#include "platform/printing/launcher.h"
#include "platform/printing/listing.h"
#include "platform/tables/database.h"

namespace qev::suite {
namespace {

// A heading without posting codes is one line with code 0.
std::vector<Account> chart_lines(Database& db) {
    // The map sorts by heading code, which puts a parent before what lies below it: 110000000
    // comes before 110100000.
    std::map<int, std::vector<Account>> by_heading;
    for (const auto& [code, account] : load_accounts(db)) by_heading[account.cod_rubro].push_back(account);
    // Runs after the accounts are in, because try_emplace adds a line only where the heading has
    // none yet. A heading with two posting codes keeps its two lines, and one without any gets a
    // single line with code 0. In the opposite order, headings with accounts would show the blank
    // line as well.
    for (const Rubros& heading : db.walk(rubros)) by_heading.try_emplace(heading.cod_rubro, 1, Account{heading});

    std::vector<Account> lines;
    for (const auto& [heading, accounts] : by_heading) lines.insert(lines.end(), accounts.begin(), accounts.end());
    return lines;
}

Text indented_name(const Account& line) {
    // Three blanks for each level under the chapter: none for a chapter, twelve for an account at
    // level 5.
    return Text{"   "}.repeated(static_cast<int>(level_of(line.cod_rubro)) - 1) + line.nom_rubro;
}

// Titles leave the columns of an account empty.
auto of_accounts(auto member) {
    // The member pointer is captured by value, since the returned lambda is called long after
    // of_accounts has ended.
    return [member](const Account& line) {
        return line.cod_imputa.is_zero() ? std::nullopt : std::optional<Value>{line.*member};
    };
}

}  // namespace

void wplcuent(Workstation& ws) {
    const Text title = "Plan de Cuentas";
    const auto destination = Launcher{ws}.ask_destination(title);
    if (!destination) return;

    Listing<Account> listing{ws, title, *destination};
    listing.column(
        "Rubro", [](const Account& line) { return masked(line.cod_rubro, heading_mask); }, text(13));
    listing.column("Nombre", indented_name, text(42));
    listing.column("Imputación", of_accounts(&Account::cod_imputa), type_of(&Imputa::cod_imputa))
        .mask(posting_code_mask);
    listing.column("Moneda", of_accounts(&Account::cod_moneda), type_of(&Rubros::cod_moneda));
    listing.column("Dif. Cambio", of_accounts(&Account::dif_cambio), type_of(&Rubros::dif_cambio));
    listing.column("Carpeta", of_accounts(&Account::carptip), type_of(&Rubros::carptip));
    listing.run(chart_lines(ws.db));
}

}  // namespace qev::suite
