// The balance by branch, sector and section: under each account or, without its totals, under each of those places.
#include <algorithm>

#include "platform/printing/listing.h"
#include "platform/tables/database.h"
#include "schema/company.h"
#include "schema/premises.h"
#include "suite/reports/line_sums.h"
#include "suite/reports/report_columns.h"

namespace qev::suite {
namespace {

using Naming = std::function<Text(const LineSum&)>;

// Gives the `code` of a sum with its name in `table`.
template <class Row>
Naming naming(Database& db, int LineSum::*code, const Table<Row>& table, int Row::*key, Text Row::*name) {
    // The table is read once here, so naming a sum later costs a map lookup and not a query.
    std::map<int, Text> names;
    for (const Row& row : db.walk(table)) names[row.*key] = row.*name;
    // The map is captured by value because the returned function outlives this call.
    return [code, names](const LineSum& sum) {
        // A code without a row in the table gets an empty name, so the listing shows its number
        // alone.
        const auto found = names.find(sum.*code);
        return code_and_name(sum.*code, found == names.end() ? Text{} : found->second);
    };
}

}  // namespace

// Adds up the selected lines, then lays them out in one of two ways. With heading totals, the
// account is the group and the place is a column; without them, the place is the group and the
// account takes the columns. Both layouts end with the same turnover columns.
void rbalsss(Workstation& ws, Date from, Date to, int from_branch, int to_branch, int from_sector, int to_sector,
             int from_section, int to_section, const Text& currency_kind, const Text& with_heading_totals,
             Output output) {
    const LineSelection selection{.scope = {from, to, from_branch, to_branch},
                                  .sectors = {from_sector, to_sector},
                                  .sections = {from_section, to_section},
                                  .in_dollars = currency_kind == "D"};
    LineSums sums = sum_lines(ws.db, selection);
    const Naming branch_of = naming(ws.db, &LineSum::branch, sucu, &Sucu::sucucod, &Sucu::sucunom);
    const Naming sector_of = naming(ws.db, &LineSum::sector, sector, &Sector::cod_sector, &Sector::des_sector);
    const Naming section_of = naming(ws.db, &LineSum::section, seccio, &Seccio::cod_seccio, &Seccio::des_seccio);
    const auto place_of = [&](const LineSum& sum) {
        return Text{branch_of(sum) + " / " + sector_of(sum) + " / " + section_of(sum)};
    };
    const Text places = "Sucursal / Sector / Sección";

    const Text currency = selection.in_dollars ? "Dólares" : "Moneda Nacional";
    Listing<LineSum> listing{ws, "Balance por Sucursal, Sector y Sección en " + currency, output};
    listing.subtitle(scope_caption(ws, selection.scope) + range_caption("Sectores", from_sector, to_sector) +
                     range_caption("Secciones", from_section, to_section));
    if (with_heading_totals == "S") {
        // Sorting by account brings the lines of an account together under one group. The sort is
        // stable, so within an account the places keep the order that sum_lines gave them.
        std::ranges::stable_sort(sums, {}, &LineSum::cod_imputa);
        listing.group_by("Rubro", [](const LineSum& sum) { return Text{sum.cod_imputa.text() + ' ' + sum.nom_rubro}; });
        listing.column(places, place_of, text(56));
    } else {
        // No sort here: the groups follow the order in which sum_lines returns the sums.
        listing.group_by(places, place_of);
        account_columns(listing, Captions::printed);
    }
    turnover_columns(listing, Captions::printed);
    listing.run(sums);
}

}  // namespace qev::suite
