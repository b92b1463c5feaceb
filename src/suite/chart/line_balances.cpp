/*
 * Sums the journal lines of an account, or of another condition, over a period and shows or prints
 * them with a total. A view gets its account from viewed_account, builds a BalanceList, may add
 * filters, and then calls show, which declares the columns and runs the screen until it is closed.
 * Screen and listing both take their rows from balances, so they share the condition, the period
 * and the way of grouping.
 */
#include "suite/chart/line_balances.h"

#include "accounting/reports/report_panels.h"
#include "platform/core/mask.h"
#include "platform/printing/launcher.h"
#include "platform/printing/listing.h"
#include "programs/printing.h"
#include "schema/currencies.h"
#include "schema/journal.h"

namespace qev::suite {
namespace {

// `read` is a plain function pointer, so the lambdas in figures cannot capture anything and work
// from the row alone.
struct Figure {
    const char* title;
    Decimal (*read)(const LineBalance&);
};

std::vector<Figure> figures(bool with_foreign) {
    std::vector<Figure> shown{
        {"Debe", [](const LineBalance& row) { return row.national.debits; }},
        {"Haber", [](const LineBalance& row) { return row.national.credits; }},
        {"Saldo", [](const LineBalance& row) { return row.national.balance(); }},
    };
    if (with_foreign)
        shown.push_back({"Saldo M/E", [](const LineBalance& row) { return row.foreign.balance(); }});
    else
        shown.push_back({"Saldo U$S", [](const LineBalance& row) { return row.dollars.balance(); }});
    return shown;
}

ScreenOptions about(ScreenOptions options, const Account& account) {
    options.help_topic = 40289;
    options.header = Header::company;
    options.banner = account_title(account);
    return options;
}

}  // namespace

std::optional<Account> viewed_account(Database& db, Decimal posting_code) {
    if (posting_code.is_zero()) return std::nullopt;
    require(db.exists(imputa, posting_code), "No existe Imputacion.");
    return account_of(db, posting_code);
}

Text account_title(const Account& account) {
    return masked(account.cod_imputa, posting_code_mask).trimmed() + "  " + account.nom_rubro;
}

bool is_foreign(const Account& account) {
    return account.cod_moneda > national_currency;
}

ReportScope fiscal_year_to_date(Workstation& ws) {
    return {fiscal_year_start(ws.db), ws.today()};
}

LineBalance& LineBalance::operator+=(const LineBalance& other) {
    national += other.national;
    foreign += other.foreign;
    dollars += other.dollars;
    return *this;
}

// `condition` is kept as a pointer and must outlive the list, as a string literal does. The two
// fields write straight into period_, which balances reads at each reload.
BalanceList::BalanceList(Workstation& ws, ScreenOptions options, const char* condition, SqlValues values)
    : ListPanel{ws, std::move(options)},
      condition_{condition},
      values_{std::move(values)},
      period_{fiscal_year_to_date(ws)} {
    field(period_.from, "Período");
    up_to(period_.to);
}

BalanceList::BalanceList(Workstation& ws, ScreenOptions options, const Account& account)
    : BalanceList{ws,
                  about(std::move(options), account),
                  "l.cod_imputa = ?",
                  {stored_as(&Linast::cod_imputa, account.cod_imputa)}} {
    // Set in the body because a delegating constructor takes no other member initializers. It must
    // be known before show, which picks the fourth column by it.
    with_foreign_ = is_foreign(account);
}

std::vector<LineBalance> BalanceList::balances(const LineGrouping& grouping) const {
    // The left join keeps lines that have no header. The values of `condition` are bound first and
    // the two dates after them, in the order of the question marks.
    const Text sql =
        Text{
            "SELECT %1, l.debe_haber, SUM(l.imp_mn), SUM(l.imp_me), SUM(l.dol_ajusta)"
            " FROM linast l LEFT JOIN cabast c ON c.nro_asient = l.nro_asient"
            " WHERE %2 AND l.fechaasien BETWEEN ? AND ? GROUP BY %1, l.debe_haber ORDER BY %1"}
            .arg(grouping.keys, condition_);
    SqlValues values = values_;
    values.insert(values.end(), {period_.from, period_.to});
    // Finds the column of debe_haber by counting the keys: "l.carptipo, l.carpnro" has one comma,
    // so the keys are 0 and 1, the side is 2 and the sums are 3 to 5. A comma inside a key, as in
    // a function call, would shift them.
    const int side = static_cast<int>(Text{grouping.keys}.count(',')) + 1;

    std::vector<LineBalance> groups;
    LineBalance total{"TOTAL"};
    ws_.db.select(sql.toUtf8(), values, [&](const SqlRow& row) {
        const auto turnover = [&](int column) { return Turnover::on_side(row.text(side), row.decimal(side + column)); };
        const LineBalance group{grouping.caption(row), turnover(1), turnover(2), turnover(3)};
        // A group with both debits and credits arrives as two rows with one caption and becomes
        // one line here. Comparing with the last line is enough because the rows come ordered by
        // the keys.
        if (groups.empty() || groups.back().caption != group.caption) groups.push_back({group.caption});
        groups.back() += group;
        total += group;
    });
    // A period without lines gives an empty list, not a lone total of zero.
    if (!groups.empty()) groups.push_back(total);
    return groups;
}

void BalanceList::show(Text caption_title, std::function<LineGrouping()> grouping) {
    constexpr FieldType caption_type = text(40);
    // The lambdas hold the parameters of show by reference, which works because run() ends before
    // show returns.
    rows([&] { return balances(grouping()); });
    column(&LineBalance::caption, caption_title, caption_type);
    for (const Figure& figure : figures(with_foreign_))
        column(figure.title, amount_type, figure.read).mask(amount_mask);

    action(command::confirm).hidden();
    on(command::print, [&] {
        validate_pending_fields();
        const auto destination = Launcher{ws_}.ask_destination(options().caption);
        if (!destination) return;
        Listing<LineBalance> listing{ws_, options().caption, *destination};
        listing.subtitle(options().banner + ", " + period_text(ws_, period_.from, period_.to));
        listing.column(caption_title, &LineBalance::caption, caption_type);
        for (const Figure& figure : figures(with_foreign_)) listing.column(figure.title, figure.read, amount_type);
        // Sums the journal again instead of reusing the rows on screen, so the listing includes
        // entries made since the last reload.
        listing.run(balances(grouping()));
    }).tooltip("Emite Reporte - F3");
    run();
}

}  // namespace qev::suite
