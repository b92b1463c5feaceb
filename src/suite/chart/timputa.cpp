// Posting codes: the short code by which entries name an account, under its heading.
#include "programs/chart.h"
#include "schema/accounting_preferences.h"
#include "schema/journal.h"
#include "schema/payment_documents.h"
#include "schema/vat.h"
#include "suite/chart/heading_form.h"

namespace qev::suite {

void timputa(Workstation& ws) {
    TransactionForm form{ws,
                         {.id = "TImputa", .caption = "Imputaciones", .help_topic = 9003, .header = Header::company}};
    auto& top = form.level(imputa);
    Imputa& row = top.row();
    top.key(&Imputa::cod_imputa, "Imputación").rule([&] {
        // Applies to new codes only; a stored one outside the range can still be opened.
        require(!top.is_new() || row.cod_imputa >= 1, "Campo Imputación fuera del rango");
    });
    refer_to_heading(ws, top.field(&Imputa::cod_rubro, "Rubro")).rule([&] {
        // A posting code takes its currency from its heading, so moving it is also a change of
        // currency. With journal lines it can move only to a heading of the same currency.
        require_same_currency_if_posted(ws.db, row.cod_imputa, ws.db.find_or_blank(rubros, row.cod_rubro).cod_moneda);
    });
    top.select_with(wselimpu);

    // Each of these tables refers to accounts by posting code, and a row left behind would name an
    // account that no longer exists.
    top.refuse_deletion_while(linast, {&Linast::cod_imputa}, " Renglón de Asiento ");
    top.refuse_deletion_while(cosame, {&Cosame::cod_imputa}, " Saldos Mensuales ");
    top.refuse_deletion_while(conaut, {&Conaut::cod_imputa}, " Preferencia Contabilidad ");
    top.refuse_deletion_while(ivas2, {&Ivas2::cod_imputa}, " Códigos de IVA ");
    top.refuse_deletion_while(ofstim, {&Ofstim::ofst_imput}, " Status de Documentos ");
    form.run();
}

}  // namespace qev::suite
