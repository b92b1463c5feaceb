// The analytic ledger: the accounts run on, with a running balance in foreign and in national currency.
#include "accounting/chart/headings.h"
#include "accounting/statements/ledger_printing.h"
#include "platform/printing/report.h"
#include "programs/printing.h"
#include "programs/startup.h"
#include "schema/currencies.h"

namespace qev::own {
namespace {

using namespace layout;

// Serves both as the report's name and as a caption in the closing band; the page header spells
// out its own wording.
constexpr char title[] = "Mayor Analítico";
constexpr Font small = courier_bold(7);

// Holds nothing about the account, because several accounts can share a page here; account_title
// prints those details in the body instead. Period and branches stay the same for the whole run,
// so the band is built once with their values in it.
Band<> header(const Text& period, int from_branch, int to_branch) {
    return {
        Height{93},
        text(Run::company, x(6, 245).y(5), arial_bold(9)),
        label("Fecha:", x(639, 675).y(5)),
        text(Run::date, x(702, 757).y(5)),
        label("Contabilidad Central", x(6, 119).y(25)),
        label("Hora:", x(639, 668).y(25)),
        text(Run::time, x(702, 757).y(25)),
        label("Mayor Analítico del", x(6, 112).y(46)),
        text(period, x(134, 343).y(46)),
        label("Sucursal", x(369, 419).y(46)),
        amount(from_branch, "999", x(442, 462).y(46)),
        label("a", x(476, 482).y(46)),
        amount(to_branch, "999", x(496, 516).y(46)),
        label("Página:", x(639, 680).y(46)),
        amount(Run::page, "999999", x(716, 757).y(46)),

        box(x(3, 765).y(66, 88)),
        label("Fecha ", x(12, 48).y(70)),
        label("Comprobante", x(57, 133).y(70)),
        label("Concepto", x(172, 225).y(70)),
        label("Debe ME", x(337, 385).y(70)),
        label("Haber ME", x(401, 454).y(70)),
        label("Saldo ME", x(468, 519).y(70)),
        label("Debe MN", x(544, 593).y(70)),
        label("Haber MN", x(622, 676).y(70)),
        label("Saldo MN", x(704, 756).y(70)),
    };
}

// Printed from the opening callback, so it stands once above each account, before its opening row
// and its lines.
const Band<LedgerAccount> account_title{
    Height{37},
    label("Cuenta", x(3, 42).y(9)),
    amount(&LedgerAccount::code, posting_code_mask, x(80, 128).y(9)),
    amount(&LedgerAccount::heading, heading_mask, x(145, 235).y(9)),
    text(&LedgerAccount::name, x(251, 460).y(9)),
    label("Moneda", x(508, 549).y(9), courier(9)),
    amount(&LedgerAccount::currency, "99", x(573, 586).y(9)),
    text(&LedgerAccount::currency_name, x(608, 712).y(9)),
    line(x(3, 762).y(27)),
};

// The part that opening and journal lines share: date, the three foreign amounts and the national
// balance. National debit and credit are left to the two callers, which use different masks for
// them: twelve whole digits in an opening row, eleven in a line.
Band<LedgerRow> with_balances(int height) {
    return {
        Height{height},
        text(&LedgerRow::date, "99/99/99", x(3, 42), small),
        amount(&LedgerRow::debit, "999999999.99", x(330, 389), small),
        amount(&LedgerRow::credit, "999999999.99", x(396, 455), small),
        amount(&LedgerRow::balance, "999999999.99", x(462, 521), small),
        amount(&LedgerRow::second_balance, "999999999999.99", x(690, 764), small),
    };
}

// The caption stands where a line has its voucher. The wider masks start 5 units further left than
// in journal_line, at 528 and 609, but end at the same 602 and 683, so the decimals stay aligned.
const Band<LedgerRow> opening = with_balances(15).with({
    label("Saldo Inicial", x(57, 121), small),
    amount(&LedgerRow::second_debit, "999999999999.99", x(528, 602), small),
    amount(&LedgerRow::second_credit, "999999999999.99", x(609, 683), small),
});

// Voucher and concept fit between the date, which ends at 42, and the first amount, which starts
// at 330.
const Band<LedgerRow> journal_line = with_balances(16).with({
    text(&LedgerRow::voucher, x(57, 166), small),
    text(&LedgerRow::description, x(172, 321), small),
    amount(&LedgerRow::second_debit, "99999999999.99", x(533, 602), small),
    amount(&LedgerRow::second_credit, "99999999999.99", x(614, 683), small),
});

// The page number serves as the total of pages only because this band is the last one printed;
// anything printed after it could make the figure too low.
Band<> closing(const Text& user, const Text& workstation) {
    return {
        Height{32},
        line(x(12, 86).y(10)),
        label("Fin del Reporte ", x(12, 86).y(14), arial(8)),
        label("RMayAna", x(96, 175).y(14), arial(8)),
        label(title, x(186, 335).y(14), arial(8)),
        label("Total de Páginas", x(350, 428).y(14), arial(8)),
        amount(Run::page, "999999", x(440, 475).y(14), arial(8)),
        label("Solicitado por", x(490, 554).y(14), arial(8)),
        text(user, x(566, 645).y(14), arial(8)),
        label("Puesto", x(661, 693).y(14), arial(8)),
        text(workstation, x(703, 752).y(14), arial(8)),
    };
}

// An account in national currency shows dollars as its foreign one.
LedgerCurrencies currencies_of(const LedgerAccount& account) {
    // The order matters: the first currency goes under the ME captions, the second under MN. An
    // account in national currency would otherwise have no separate foreign amount to set beside
    // it. For an account in another currency the foreign amounts come first; national comes second
    // in both cases.
    return {account.currency == national_currency ? &Movements::dollars : &Movements::foreign, &Movements::national};
}

}  // namespace

void rmayana(Workstation& ws, Decimal from_code, Decimal to_code, Date from, Date to, int from_branch, int to_branch,
             Output output) {
    Report report{ws, {title, output}};
    report.head_pages_with(header(period_text(ws, from, to), from_branch, to_branch));

    // The title is printed even when the account has no opening amount; only the opening row is
    // left out then. The test must stay in front of the dereference of the optional. The export in
    // pexpmay differs here, as it writes a row of zeros.
    const auto print_opening = [&](const LedgerAccount& account) {
        report.print(account_title, account);
        if (account.opening) report.print(opening, row_of_sums(from - 1, *account.opening, currencies_of(account)));
    };
    const auto print_line = [&](const LedgerAccount& account, const LedgerLine& moved) {
        report.print(journal_line, row_of_line(moved, currencies_of(account)));
    };
    // Drives the whole report: it calls back for each opening and each line, and asks the report
    // itself whether the user has cancelled, so no flag is kept here.
    read_ledger(ws.db, {from_code, to_code, from, to, from_branch, to_branch},
                {.on_opening = print_opening, .on_line = print_line, .cancelled = [&] { return report.cancelled(); }});

    // The user's name is fetched for the closing band alone; the number is needed for the call but
    // not printed. These steps also run when read_ledger has stopped early, so finish is reached
    // on either way out.
    int user = 0;
    Text user_name;
    pgetusua(ws, user, user_name);
    report.print(closing(user_name, ws.name));
    report.finish();
}

}  // namespace qev::own
