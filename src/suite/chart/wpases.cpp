// An account's journal lines, from a date on. Enter shows the whole entry.
#include "programs/journal.h"
#include "schema/journal.h"
#include "suite/chart/line_balances.h"

namespace qev::suite {

void wpases(Workstation& ws, Decimal posting_code) {
    const auto account = viewed_account(ws.db, posting_code);
    if (!account) return;

    Date from = fiscal_year_to_date(ws).from;
    Text words;
    ListPanel<Linast> list{ws,
                           {.id = "WPases",
                            .caption = "Renglones de la Cuenta",
                            .help_topic = 40289,
                            .header = Header::company,
                            .banner = account_title(*account)}};
    list.field(from, "Fecha >=");
    list.field(words, "Concepto ::", &Linast::line_conce).capitals().same_line();
    list.rows([&] {
        return ws.db.walk(linast, LINAIMFA)
            .from(posting_code, from)
            .through(posting_code)
            .where(&Linast::line_conce, Is::containing, words);
    });

    const auto amount_if = [](bool debit) {
        return [debit](const Linast& line) { return (line.debe_haber == debit_side) == debit ? line.imp_mn : 0; };
    };
    list.column(&Linast::fechaasien, "Fecha");
    list.column(&Linast::nro_asient, "Asiento");
    list.column(&Linast::rengsucu, "Suc.");
    list.column(&Linast::line_conce, "Concepto");
    list.column("Debe", amount_type, amount_if(true)).mask(amount_mask);
    list.column("Haber", amount_type, amount_if(false)).mask(amount_mask);
    if (is_foreign(*account)) list.column(&Linast::imp_me, "Importe M/E").mask(amount_mask);

    list.on(command::confirm,
            [&] {
                if (!list.is_empty()) wverasie(ws, list.current().nro_asient);
            })
        .picture(command::view.picture)
        .tooltip("Ver Asiento");
    list.run();
}

}  // namespace qev::suite
