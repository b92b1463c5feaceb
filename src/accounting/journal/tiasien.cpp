// The bare rows of the journal, by number. It deletes lines without touching totals or monthly balances.
#include "platform/screens/transaction_form.h"
#include "programs/journal.h"
#include "schema/chart.h"
#include "schema/company.h"
#include "schema/currencies.h"
#include "schema/journal.h"
#include "schema/suite.h"
#include "schema/users.h"

namespace qev::own {
void tiasien(Workstation& ws) {
    TransactionForm form{ws, {.id = "TIAsien", .caption = "Ingreso de Asientos", .help_topic = 138}};
    form.without_buttons();
    form.action(command::panel_id).key("").in_menu("");
    form.note("No se usa").heading();

    auto& header = form.level(cabast);
    header.key(&Cabast::nro_asient, "Número de Asiento")
        .refers_to(usuari, "No existe Usuario.", [&] { return Values{header.row().usuacod}; })
        .at_least(0, "Campo Número de Asiento fuera del rango");
    // Nothing is deleted along with the header: its lines and footer rows have to go first.
    header.refuse_deletion_while(linast, {&Linast::nro_asient}, " LinAsto ");
    header.refuse_deletion_while(pieast, {&Pieast::nro_asient}, " PieAsto ");

    auto& lines = form.level(linast, &header);
    // A reference to the level's current row, so the handlers below see whichever line is being
    // worked on.
    Linast& line = lines.row();
    const Handler tag_line = [&] {
        Text tag;
        ptag(ws, line.sincotauto, tag);
    };
    // Follows the posting code to its rubros row, and from there to the currency. A missing row
    // comes back blank, so the later checks still have a code to look up.
    const auto account = [&] { return ws.db.find_or_blank(imputa, line.cod_imputa); };
    lines.key(&Linast::nro_renglo, "Número de Renglón")
        .help(0)
        .refers_to(imputa, "No existe Imputacion.", [&] { return Values{line.cod_imputa}; })
        .refers_to(rubros, "No existe Rubro.", [&] { return Values{account().cod_rubro}; })
        .refers_to(moneda, "No existe Moneda.",
                   [&] { return Values{ws.db.find_or_blank(rubros, account().cod_rubro).cod_moneda}; })
        .rule(tag_line)
        .refers_to(sucu, "No existe Sucursal.", [&] { return Values{line.rengsucu}; })
        .at_least(0, "Campo Número de Renglón fuera del rango");
    lines.on_load(tag_line);
    // Throwing Cancelled for anything but yes stops the line before it is written.
    lines.before_write([&] {
        if (!ws.ui.ask_confirmation("Los datos son correctos (S/N)?", Answer::yes)) throw Cancelled{};
    });
    // Matches on entry and line number together, since line numbers start again in each entry.
    lines.refuse_deletion_while(artmov, {&Artmov::nro_asient, &Artmov::nro_renglo}, " ArtMov ");
    form.run();
}

}  // namespace qev::own
