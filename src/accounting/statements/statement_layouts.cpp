/*
 * Prints either statement from heading balances. Each entry point sets the page header, has the
 * rows computed with the report's cancel state as the callback, then starts a page and prints row
 * after row. A table of positions for each statement says where things stand, and shared code
 * chooses the band by the kind of row. The chosen columns go through all of this, because they
 * decide which amounts, lines and heights a band has.
 */
#include "accounting/statements/statement_layouts.h"

namespace qev {
namespace {

using namespace layout;
using Kind = StatementRow::Kind;

// The two statements have the same bands, and differ in where things stand.
struct Positions {
    // Distances from the top of the band to the two lines around a total. The text stands at 17,
    // so 9 and 39 put one line over it and one under it.
    struct Rules {
        int above, below;
    };

    int margin;  // the left edge of titles and of the captions of totals
    int heading_height, heading_rule;
    int line_height;
    Place amount, amount_rule;
    // Sub-headings and the grand total use `dollars`, and the other totals use `total_dollars`.
    // The balance sheet keeps these 2 apart (566 and 568), while in the income statement they are
    // equal.
    Place dollars, total_dollars, dollars_rule;
    Rules total_rules;
    int grand_total_height;
    Rules grand_total_rules;
};

// True for "D" but not for "G", which also sets `dollars` but still needs the first amount column.
bool only_dollars(StatementColumns columns) {
    return columns.dollars && !columns.national;
}

// Line height, for example, is 29 under "D" and 17 otherwise. The lines of the grand total stand
// at 10 and 38 under "D", 10 and 40 under "G", and 10 and 39 under "N" or "E".
Positions balance_sheet_positions(StatementColumns columns) {
    return {.margin = 27,
            .heading_height = 51,
            .heading_rule = 38,
            .line_height = only_dollars(columns) ? 29 : 17,
            .amount = x(414, 539),
            .amount_rule = x(410, 539),
            .dollars = x(566, 663),
            .total_dollars = x(568, 665),
            .dollars_rule = x(564, 665),
            .total_rules = {columns.dollars ? 10 : 9, columns.dollars ? 40 : 39},
            .grand_total_height = only_dollars(columns) ? 64 : 51,
            .grand_total_rules = {10, only_dollars(columns) ? 38
                                      : columns.dollars     ? 40
                                                            : 39}};
}

// Here foreign amounts also change the headings: 51 high with the line at 38 under "E", 58 and 40
// otherwise. The lines of the grand total stand at 8 and 41 under "D", 8 and 39 under "G", and 10
// and 38 under "N" or "E".
Positions income_statement_positions(StatementColumns columns) {
    return {.margin = 23,
            .heading_height = columns.foreign ? 51 : 58,
            .heading_rule = columns.foreign ? 38 : 40,
            .line_height = only_dollars(columns) ? 31 : 17,
            .amount = x(412, 537),
            .amount_rule = x(408, 537),
            .dollars = x(557, 654),
            .total_dollars = x(557, 654),
            .dollars_rule = x(555, 656),
            .total_rules = {columns.national && columns.dollars ? 8 : 9, 40},
            .grand_total_height = only_dollars(columns) ? 60 : 51,
            .grand_total_rules = {columns.dollars ? 8 : 10, only_dollars(columns) ? 41
                                                            : columns.dollars     ? 39
                                                                                  : 38}};
}

// Empty under "D", where the first amount column is not printed and "Convertida" is the only
// currency title left.
Text currency_caption(StatementColumns columns) {
    return columns.national ? "Moneda Nac." : columns.foreign ? "Moneda Ext." : "";
}

Band<> balance_sheet_header(StatementColumns columns, const Text& period, int from_branch, int to_branch) {
    return {
        Height{152},
        box(x(13, 709).y(8, 93)),
        text(Run::company, x(20, 259).y(18), arial(10)),
        label("Fecha :", x(567, 606).y(18)),
        text(Run::date, x(639, 694).y(18)),
        label("Contabilidad Central", x(20, 133).y(40)),
        label("Sucursales", x(203, 267).y(40)),
        amount(from_branch, "999", x(292, 312).y(40)),
        label("a", x(323, 329).y(40)),
        amount(to_branch, "999", x(339, 359).y(40)),
        label("Hora:", x(567, 596).y(40)),
        text(Run::time, x(639, 694).y(40)),
        label("Situación Patrimonial en el", x(20, 170).y(61)),
        text(period, x(203, 382).y(61), arial_bold(9)),
        label("Página:", x(567, 608).y(61)),
        amount(Run::page, "999999", x(653, 694).y(61)),

        box(x(13, 709).y(101, 140)),
        label("D e s c r i p c i ó n", x(27, 124).y(114)),
        label(currency_caption(columns), x(438, 514).y(114), courier_bold(9)),
        when(columns.dollars, label("Convertida", x(584, 644).y(114))),
    };
}

// The height comes to 152 under "D", 155 under "G" and 154 otherwise. The lower box ends at 142,
// so a change here moves the first row but must leave room for that box.
Band<> income_statement_header(StatementColumns columns, const Text& period, int from_branch, int to_branch) {
    return {
        Height{98 + (only_dollars(columns) ? 54
                     : columns.dollars     ? 57
                                           : 56)},
        box(x(9, 715).y(5, 88)),
        text(Run::company, x(21, 260).y(12), arial(10)),
        label("Fecha :", x(545, 584).y(12)),
        text(Run::date, x(617, 672).y(12)),
        label("Contabilidad Central", x(21, 134).y(37)),
        label("Sucursales", x(219, 283).y(37)),
        amount(from_branch, "999", x(305, 325).y(37)),
        label("a", x(336, 342).y(37)),
        amount(to_branch, "999", x(352, 372).y(37)),
        label("Hora:", x(545, 574).y(37)),
        text(Run::time, x(617, 672).y(37)),
        label("Situación de Resultados en el", x(21, 187).y(61)),
        text(period, x(221, 400).y(62), arial_bold(9)),
        label("Página:", x(545, 586).y(62)),
        amount(Run::page, "999999", x(631, 672).y(62)),

        box(x(9, 715).y(103, 142)),
        label("D e s c r i p c i ó n", x(23, 120).y(116)),
        label(currency_caption(columns), x(434, 510).y(116), courier_bold(9)),
        when(columns.dollars, label("Convertida", x(575, 635).y(116))),
    };
}

// The first column holds the national amount or the foreign one.
auto first_amount(StatementColumns columns, const Place& place, Font font) {
    // `columns` is captured by value because the band keeps this reader after the function has
    // returned. It dereferences `amounts` unchecked, so only bands of sub-headings and totals may
    // use it.
    const auto read = [=](const StatementRow& row) {
        return columns.foreign ? row.amounts->foreign : row.amounts->national;
    };
    return when(!only_dollars(columns), amount(read, "99,999,999,999.99", place, font));
}

auto dollar_amount(StatementColumns columns, const Place& place, Font font) {
    const auto read = [](const StatementRow& row) { return row.amounts->dollars; };
    return when(columns.dollars, amount(read, "999,999,999.99", place, font));
}

// The place of the dollars is a parameter of its own because the two kinds of total take it from
// different fields of `at`. The lines of a column are left out together with its amount.
Band<StatementRow> ruled_total(const Positions& at, StatementColumns columns, int height, Positions::Rules rules,
                               const Place& dollars, Font font) {
    return {
        Height{height},
        text(&StatementRow::caption, x(at.margin, at.margin + 287).y(17), arial_bold(9)),
        first_amount(columns, at.amount.y(17), font),
        when(!only_dollars(columns), line(at.amount_rule.y(rules.above))),
        when(!only_dollars(columns), line(at.amount_rule.y(rules.below))),
        dollar_amount(columns, dollars.y(17), font),
        when(columns.dollars, line(at.dollars_rule.y(rules.above))),
        when(columns.dollars, line(at.dollars_rule.y(rules.below))),
    };
}

// There is no default case, so a compiler that checks enumerations can warn of a kind that was
// added but not handled. Such a kind would print as a blank band.
Band<StatementRow> band_of(Kind kind, const Positions& at, StatementColumns columns) {
    const auto caption = &StatementRow::caption;
    const Place title = x(at.margin, at.margin + 209);
    switch (kind) {
    case Kind::chapter: return {Height{17}, text(caption, x(216, 395), arial_bold(9))};
    case Kind::sub_chapter: return {Height{34}, text(caption, title.y(17))};
    case Kind::heading: return {Height{at.heading_height}, text(caption, title.y(17)), line(title.y(at.heading_rule))};
    case Kind::sub_heading:
        return {Height{at.line_height}, text(caption, x(99, 308)), first_amount(columns, at.amount, courier(9)),
                dollar_amount(columns, at.dollars, courier(9))};
    case Kind::total: return ruled_total(at, columns, 51, at.total_rules, at.total_dollars, arial_bold(9));
    case Kind::grand_total:
        return ruled_total(at, columns, at.grand_total_height, at.grand_total_rules, at.dollars, courier_bold(9));
    case Kind::gap: break;
    }
    // A gap is a band of 17 with nothing in it, as high as a chapter title.
    return {Height{17}};
}

void print_rows(Report& report, const Statement& statement, const Positions& at, StatementColumns columns) {
    report.new_page();
    for (const StatementRow& row : statement) report.print(band_of(row.kind, at, columns), row);
}

}  // namespace

void print_balance_sheet(Report& report, const std::vector<HeadingBalance>& balances, StatementColumns columns,
                         const Text& period, int from_branch, int to_branch) {
    // This has to come before `print_rows`, which starts the page that the header belongs to.
    report.head_pages_with(balance_sheet_header(columns, period, from_branch, to_branch));
    // A cancel during the computation only shortens the statement; the rows gathered so far still
    // go on to `print_rows`.
    const Statement statement = balance_sheet(balances, columns, [&] { return report.cancelled(); });
    print_rows(report, statement, balance_sheet_positions(columns), columns);
}

void print_income_statement(Report& report, const std::vector<HeadingBalance>& balances, StatementColumns columns,
                            const Text& period, int from_branch, int to_branch) {
    // Replaces whatever header the report had, so a statement printed earlier into the same report
    // does not head these pages.
    report.head_pages_with(income_statement_header(columns, period, from_branch, to_branch));
    const Statement statement = income_statement(balances, columns, [&] { return report.cancelled(); });
    print_rows(report, statement, income_statement_positions(columns), columns);
}

}  // namespace qev
