// Asks for the entries whose small differences are to be balanced.
#include "accounting/journal/entry.h"
#include "accounting/maintenance/run_panel.h"
#include "accounting/maintenance/slots.h"
#include "schema/chart.h"

namespace qev::own {

void wajusasi(Workstation& ws) {
    const Date lock_date = read_lock_date(ws);
    const SlotAccount account = slot_account(ws.db, difference_slot);
    Text heading;
    // The heading is for display only; it stays empty when the slot's posting code has no account.
    if (const auto row = ws.db.find(imputa, account.posting_code))
        heading = ws.db.find_or_blank(rubros, row->cod_rubro).nom_rubro;
    // Proposes the previous month: on 15 March 2024, to becomes 29 February and from 1 February.
    // The order matters, as from is derived from to.
    Date to = start_of_month(ws.today()) - 1, from = start_of_month(to);
    int journal = general_journal;
    Decimal largest = 10;
    std::vector<Choice> journals;
    for (int each = general_journal; each <= cost_of_sales_journal; ++each)
        journals.push_back({each, journal_name(each)});

    RunPanel panel{ws, {.id = "WAjusAsi", .caption = "Ajustar Diferencia de Asientos", .help_topic = 40426}};
    panel.field(heading, "Rubro", &Rubros::nom_rubro).display_only();
    panel.period(from, to);
    panel.choice(journal, "Diario", journals);
    panel.field(largest, "Diferencia Máxima", number(7, 2));
    // Looks at the month of from, not at its day: with a lock date of 31 March, every start in
    // March is refused and 1 April passes. The lock date is the one read before the panel opened.
    panel.check([&] { return end_of_month(from) > lock_date; }, month_is_locked);
    panel.check_order(from, to, "Verificar Período");
    // A blank preference slot gives a zero posting code, and the run would have no account to post
    // the differences to.
    panel.check([&] { return !account.posting_code.is_zero(); }, "No Existe Imputación - Ver Ayuda");
    panel.check([&] { return largest > 0; }, "La Diferecia debe ser mayot a cero");
    panel.runs([&] {
        panel.audited("Ajusta Asientos del " + audit_period(from, to, " - ") + " Diario " + Text::number(journal), [&] {
            pajusasi(ws, from, to, account.posting_code, account.sector, account.section, journal, largest,
                     panel.user_name());
        });
    });
    panel.action(command::exit).tooltip("Vuelve al Diálogo Anterior");
    panel.action(command::help).tooltip("Ayuda sobre este Diálogo");
    panel.run();
}

}  // namespace qev::own
