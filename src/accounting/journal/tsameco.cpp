// The monthly balances of a posting code: the two amounts that are typed by hand for each month and branch.
#include "platform/screens/transaction_form.h"
#include "programs/chart.h"
#include "programs/company.h"
#include "schema/chart.h"
#include "schema/company.h"
#include "schema/currencies.h"
#include "schema/journal.h"

namespace qev::own {

void tsameco(Workstation& ws) {
    TransactionForm form{ws,
                         {.id = "TSaMeCo",
                          .caption = "Saldo Mensual Rubros",
                          .help_topic = 125,
                          .header = Header::login,
                          .qev_as_a_word = true}};
    // Both levels use it, so neither a posting code nor a month can be deleted here.
    const Handler never = [] { refuse("No Se Puede Eliminar"); };

    auto& account = form.level(imputa);
    // Looked up at each call, so that checks and name follow the cod_rubro of the row shown;
    // callers turn a missing heading into a blank one.
    const auto heading = [&] { return ws.db.find(rubros, account.row().cod_rubro); };
    // The currency check goes through the heading: cod_imputa leads to cod_rubro, and that to
    // cod_moneda.
    account.key(&Imputa::cod_imputa, "Imputación")
        .refers_to(rubros, "No existe Rubro.", [&] { return Values{account.row().cod_rubro}; })
        .refers_to(moneda, "No existe Moneda.", [&] { return Values{heading().value_or(Rubros{}).cod_moneda}; })
        .at_least(1, "Campo Imputación fuera del rango");
    account.field(&Imputa::cod_rubro, "").mask("9,9,99,99,999").display_only().same_line();
    account.display("", type_of(&Rubros::nom_rubro), [&] { return heading().value_or(Rubros{}).nom_rubro; })
        .capitals()
        .same_line();
    account.select_with(wselimpu);
    account.deletion_guard(never);

    auto& months = form.grid(cosame, &account);
    const Cosame& month = months.row();
    months.grid().rows_shown(12);
    // Postings key their sums by end_of_month, so a row dated otherwise would never receive their
    // movements. 30 April passes; 30 May is refused.
    months.key(&Cosame::rubfecha, " Fecha ").help(0).rule([&] {
        require(!month.rubfecha.is_empty() && month.rubfecha == end_of_month(month.rubfecha),
                "La fecha tiene que ser el ultimo dia del mes");
    });
    months.key(&Cosame::sucucod, " Suc. ").prompt(wselsucu).refers_to(sucu, "No existe Sucursal.");
    months.display(" Nombre Sucursal ", text(25), [&] { return ws.db.find_or_blank(sucu, month.sucucod).sucunom; })
        .capitals();
    // Only these two amounts are typed. The movement fields of the same row belong to the
    // postings, which add to them in place.
    months.field(&Cosame::rubipmd, " M/N ");
    months.field(&Cosame::rubipmc, " M/C ");
    months.deletion_guard(never);
    form.run();
}

}  // namespace qev::own
