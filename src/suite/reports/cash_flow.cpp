/*
 * Sums the lines of the cash journal by posting code and lists them, under their sub-headings if
 * asked. The sums are made before the listing, and their order is the order of the rows. Closing
 * entries are included. The destination decides the captions and whether the sub-heading balance
 * becomes a column.
 */
#include "suite/reports/cash_flow.h"

#include "accounting/chart/headings.h"
#include "platform/core/mask.h"
#include "platform/printing/listing.h"
#include "schema/journal.h"
#include "suite/reports/line_sums.h"
#include "suite/reports/report_columns.h"

namespace qev {
namespace {

int sub_heading_of(const LineSum& sum) {
    return ancestor_at(sum.cod_rubro, HeadingLevel::sub_heading);
}

void group_by_sub_heading(Listing<LineSum>& listing, Database& db) {
    // The headings are loaded once and moved into the lambda, which outlives this function and is
    // used when the listing runs. A sub-heading that the chart lacks shows its masked code alone.
    listing.group_by("SubRubro", [headings = load_headings(db)](const LineSum& sum) {
        const auto found = headings.find(sub_heading_of(sum));
        const Text name = found == headings.end() ? Text{} : found->second.nom_rubro;
        return Text{masked(sub_heading_of(sum), heading_mask) + ' ' + name}.trimmed();
    });
}

// An export has no rows of totals, which would spoil the sums of its columns: each row has its sub-heading's balance.
void sub_heading_balance_column(Listing<LineSum>& listing, const LineSums& sums) {
    // Balances are totalled before the column is used, from the same sums that are listed, so at()
    // finds every sub-heading. Two posting codes with 5.00 and -2.00 under one sub-heading both
    // show 3.00.
    std::map<int, Decimal> balances;
    for (const LineSum& sum : sums) balances[sub_heading_of(sum)] += sum.balance();
    const auto balance_of = [balances](const LineSum& sum) { return balances.at(sub_heading_of(sum)); };
    listing.column("Saldo_SubRubro", balance_of, number(14, 2));
}

}  // namespace

void list_cash_flow(Workstation& ws, const ReportScope& scope, CashFlowTotals totals, const Destination& destination) {
    const bool grouped = totals == CashFlowTotals::by_sub_heading;
    const LineSelection cash{
        .scope = scope, .journals = {cash_journal, cash_journal}, .closing = ClosingEntries::included};
    // The sub-heading leads the key, so the rows of a group come out together. Ungrouped, it is 0
    // throughout and the posting code alone sets the order. Branches, sectors and sections are
    // merged either way.
    const LineSums sums = summed_by(sum_lines(ws.db, cash), [grouped](const LineSum& sum) {
        return std::pair{grouped ? sub_heading_of(sum) : 0, sum.cod_imputa};
    });

    const Captions captions = destination.is_export() ? Captions::exported : Captions::printed;
    Listing<LineSum> listing{ws, "Flujo de Caja", destination};
    listing.subtitle(scope_caption(ws, scope) + " - Moneda Nacional");
    account_columns(listing, captions);
    turnover_columns(listing, captions);
    if (grouped) group_by_sub_heading(listing, ws.db);
    if (grouped && destination.is_export()) sub_heading_balance_column(listing, sums);
    listing.run(sums);
}

}  // namespace qev
