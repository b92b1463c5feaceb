// An account's journal lines, from a date on. Enter shows the whole entry.
#include "suite/chart/line_balances.h"
#include "suite/journal/line_list.h"

namespace qev::suite {

void wpases(Workstation& ws, Decimal posting_code) {
    const auto account = viewed_account(ws.db, posting_code);
    if (!account) return;

    // Only the starting date comes from the fiscal year. The user can change it, and the list has
    // no closing date.
    Date from = fiscal_year_to_date(ws).from;
    Text words;
    ListPanel<Linast> list{ws,
                           {.id = "WPases",
                            .caption = "Renglones de la Cuenta",
                            .help_topic = 40289,
                            .header = Header::company,
                            .banner = account_title(*account)}};
    list.field(from, "Fecha >=");
    list.field(words, "Concepto ::", &Linast::line_conce).same_line();
    // The lower bound is code and date, the upper bound the code alone, so the walk runs from that
    // date to the account's last line, even one dated after today. Both bounds are read again at
    // each reload.
    list.rows([&] { return ws.db.walk(linast, LINAIMFA).from(posting_code, from).through(posting_code); });
    // Concepts are typed in both cases.
    list.only([&](const Linast& line) { return line.line_conce.contains(words.trimmed(), Qt::CaseInsensitive); });

    list.column(&Linast::fechaasien, "Fecha");
    list.column(&Linast::nro_asient, "Asiento");
    list.column(&Linast::rengsucu, "Suc.");
    show_lines(list);
    // For an account in national currency this column is left out.
    if (is_foreign(*account)) list.column(&Linast::imp_me, "Importe M/E").mask(amount_mask);
    list.run();
}

}  // namespace qev::suite
