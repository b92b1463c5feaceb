// Types of payment documents.
#include "platform/screens/transaction_form.h"
#include "programs/payment_documents.h"
#include "schema/payment_documents.h"
#include "schema/suite.h"

namespace qev::own {

void toftipo(Workstation& ws) {
    TransactionForm form{
        ws, {.id = "TOFTipo", .caption = "Tipos de Papeles de Pago", .help_topic = 20, .header = Header::company}};
    auto& top = form.level(oftip);
    top.key(&Oftip::opfitipo, "Tipo de Papel de Pago").capitals();
    top.field(&Oftip::opfidesc, "Descripción Papel").capitals();
    top.select_with(wselofti);
    // A type is kept while either table names it: opfi in its documents, ofstim in the accounts of
    // the statuses. Unlike a status, a type takes no rows along when it is deleted, so those
    // accounts must be removed first.
    top.refuse_deletion_while(opfi, {&Opfi::opfitipo}, " Documentos ");
    top.refuse_deletion_while(ofstim, {&Ofstim::opfitipo}, " Imputacion de Status ");
    form.run();
}

}  // namespace qev::own
