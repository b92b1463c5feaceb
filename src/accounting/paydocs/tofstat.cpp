// Statuses of payment documents, each with its account for every type of document and currency.
#include "accounting/chart/account_field.h"
#include "platform/screens/transaction_form.h"
#include "programs/currencies.h"
#include "programs/payment_documents.h"
#include "schema/currencies.h"
#include "schema/payment_documents.h"
#include "schema/suite.h"

namespace qev::own {

void tofstat(Workstation& ws) {
    TransactionForm form{
        ws, {.id = "TOFStat", .caption = "Status Papeles de Pago", .help_topic = 19, .header = Header::login}};
    auto& top = form.level(ofst);
    top.key(&Ofst::opfistatus, "Status");
    top.field(&Ofst::opfistatde, "").capitals().same_line();
    top.select_with(wselofst);
    // Movements that still use a status block its deletion. The rows of ofstim do not, since
    // deletion_takes removes them together with the status.
    top.refuse_deletion_while(ofmov, {&Ofmov::opfistatus}, " Movimiento de Papel ");
    top.deletion_asks_for_all(" Status de Papel ");
    top.deletion_takes(ofstim);

    auto& accounts = form.grid(ofstim, &top);
    // Type and currency together form the key under each status, so a status holds at most one
    // account for each pair.
    accounts.key(&Ofstim::opfitipo, " Tipo  ").capitals().prompt(wselofti).refers_to(oftip, "No existe Tipo de Papel.");
    accounts.key(&Ofstim::cod_moneda, " Moneda ")
        .prompt(wselmone)
        .refers_to(moneda, "No existe Moneda.")
        .at_least(0, "Campo Moneda fuera del rango")
        .shows(moneda, &Moneda::simbolo_mo, " Símbolo  ");
    // This field gets its name column and range message through take_account, not through chained
    // calls like those of the currency above.
    take_account(form, accounts.field(&Ofstim::ofst_imput, " Imputación "), " Nombre Rubro ",
                 "Campo OFSt imputacion fuera del rango");
    form.run();
}

}  // namespace qev::own
