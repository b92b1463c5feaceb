// Prints the analytic balance, each level further to the right.
#include "accounting/statements/analytic_balance.h"
#include "platform/printing/report.h"
#include "programs/printing.h"

namespace qev::own {
namespace {

using namespace layout;

constexpr char amount_mask[] = "9999,999,999.99";

// "P" and "R" have captions of their own; every other kind, "G" included, falls through to the
// plain "Balance".
Text balance_caption(const Text& kind) {
    return kind == "P" ? "Activo, Pasivo y Patrimonio" : kind == "R" ? "Perdidas y Ganacias" : "Balance";
}

// Period, branches and captions are fixed when the band is built, once per report; the Run fields,
// such as the page number, are bound by name and not by value. A currency kind other than "N" is
// captioned as dollars.
Band<> header(const Text& currency_kind, const Text& balance_kind, const Text& period, int from_branch, int to_branch) {
    return {
        Height{164},
        box(x(7, 741).y(6, 108)),
        text(Run::company, x(18, 257).y(16), arial_bold(9)),
        label("Fecha :", x(614).y(16)),
        text(Run::date, x(674, 729).y(16)),
        label("Contabilidad Central", x(18).y(38)),
        label("Hora :", x(614).y(38)),
        text(Run::time, x(674, 729).y(38)),
        label("Balance Analítico en", x(18).y(60)),
        text(currency_kind == "N" ? "Moneda Nacional" : "Dolares", x(146, 257).y(60)),
        label("del", x(265).y(60)),
        text(period, x(293, 502).y(60)),
        label("Página:", x(614).y(60)),
        amount(Run::page, "999999", x(688, 729).y(60)),
        text(balance_caption(balance_kind), x(18, 227).y(82), courier_bold(9)),
        label("de Sucursales", x(265).y(82)),
        amount(from_branch, "999", x(356, 376).y(82)),
        label("a", x(388).y(82)),
        amount(to_branch, "999", x(404, 424).y(82)),

        box(x(7, 741).y(116, 150)),
        label("Rubro", x(18).y(126)),
        label("Detalle", x(120).y(126)),
        label("Importes", x(524).y(126)),
    };
}

struct Line {
    int heading;
    Text name;
    Decimal balance;
};

// The code stays in the same place at every level while name and amount move with their left
// edges. The name takes 209 units and the amount 104: for a chapter, 120 to 329 and 350 to 454.
Band<Line> indented(int height, int top, int name_left, int amount_left, Font amount_font = courier(9)) {
    return {
        Height{height},
        amount(&Line::heading, heading_mask, x(18, 108).y(top)),
        text(&Line::name, x(name_left, name_left + 209).y(top)),
        amount(&Line::balance, amount_mask, x(amount_left, amount_left + 104).y(top), amount_font),
    };
}

// Each level shifts name and amount by 73 or 74 units to the right, which gives the stepped look.
// rbalana looks bands up with at, which throws for a missing key, so a level that analytic_balance
// can return needs an entry here.
const std::map<HeadingLevel, Band<Line>> bands{
    {HeadingLevel::chapter, indented(70, 17, 120, 350)},
    {HeadingLevel::sub_chapter, indented(40, 0, 193, 424)},
    {HeadingLevel::heading, indented(30, 0, 267, 497)},
    {HeadingLevel::sub_heading, indented(28, 6, 340, 571)},
    {HeadingLevel::account, indented(17, 0, 414, 644, courier_bold(9))},
};

// The record printed is the amount itself, hence std::identity in place of a member pointer.
const Band<Decimal> result_of_the_year{
    Height{34},
    label("Cálculo de Resultado del Ejercicio", x(181, 371).y(17)),
    amount(std::identity{}, amount_mask, x(571, 675).y(17)),
};

}  // namespace

void rbalana(Workstation& ws, Date from, Date to, int from_branch, int to_branch, const BalanceMatrix& matrix,
             int headings, const Text& currency_kind, const Text& balance_kind, Output output) {
    Report report{ws, {"Balance Analítico", output, fanfold}};
    report.head_pages_with(header(currency_kind, balance_kind, period_text(ws, from, to), from_branch, to_branch));

    // Only the first currency of the list is printed, for the rows as well as for the result, so
    // the list must not be empty.
    const std::vector<BalanceCurrency> currencies = currencies_of_kind(currency_kind);
    bool chapter_printed = false;
    Decimal result;
    for (const AnalyticRow& row :
         analytic_balance(heading_balances(ws.db, matrix, headings), balance_kind, currencies)) {
        // The exchange runs only for chapter rows and returns the former value: the first chapter
        // gives false, the second and later ones true. This way kind "G" starts a page between
        // chapters without leaving a blank one at the front.
        const bool later_chapter = row.level == HeadingLevel::chapter && std::exchange(chapter_printed, true);
        if (later_chapter && balance_kind == "G") report.new_page();
        report.print(bands.at(row.level), {row.cod_rubro, row.nom_rubro, row.balances.*currencies.front()});
        // Overwritten on each row, so the value of the last row read is the one printed after the
        // loop. It is set before the cancel test, so a run that stops early keeps the result of
        // its last row.
        result = row.result.*currencies.front();
        if (report.cancelled()) break;
    }
    // A result of zero prints no band at all.
    if (!result.is_zero()) report.print(result_of_the_year, result);
    report.finish();
}

}  // namespace qev::own
