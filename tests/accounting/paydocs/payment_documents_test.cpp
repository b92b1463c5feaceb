/*
 * Drives the payment document screens through simulated keystrokes and checks both what they show
 * and what reaches the database. The fixture stores the headings, accounts, currency and types
 * that the screens look up, and each test starts from a fresh copy of it. Steps inside a test
 * depend on their order, because records saved early are picked, changed or deleted later on.
 */
#include "programs/payment_documents.h"

#include "schema/chart.h"
#include "schema/currencies.h"
#include "schema/payment_documents.h"
#include "schema/suite.h"
#include "support/screen_words.h"

namespace qev {
namespace {

class PaymentDocuments : public testing::Test {
protected:
    PaymentDocuments() {
        clerk.db.insert(rubros, {110101001, "CHEQUES EN CARTERA"});
        // Both accounts share one heading, so a row's description cannot tell them apart; only the
        // code can.
        clerk.db.insert_all(imputa, {{1101, 110101001}, {1102, 110101001}});
        clerk.db.insert(moneda, {.cod_moneda = 1, .simbolo_mo = "$"});
        clerk.db.insert_all(oftip, {{"CHD", "CHEQUE DIFERIDO"}, {"VAL", "VALE"}});
    }

    Clerk clerk;
};

TEST_F(PaymentDocuments, AStatusKeepsAnAccountForEachTypeAndCurrency) {
    clerk.launch("tofstat").type("1\ten cartera\tzz\t").expect_error("No existe Tipo de Papel.");
    clerk.fill("Tipo", "d").key("F4");
    // D sorts after CHD, so the list opens at VAL.
    EXPECT_EQ(clerk.column(0), Row{"VAL"});
    clerk.enter().type("\t2\t").expect_error("No existe Moneda.").fill("Moneda", "1").type("\t1101").confirm();
    // VAL in currency 1 is entered a second time, which moves its account from 1101 to 1102
    // instead of adding a row. That is why deleting VAL below leaves exactly one row, CHD.
    clerk.type("chd\t1\t1101\t").type("val\t1\t1102").confirm();
    EXPECT_EQ(clerk.rows().front(), (Row{"VAL", "1", "$", "1102.00", "CHEQUES EN CARTERA"}));
    clerk.press("Eliminar").expect_question(really_delete).yes();
    EXPECT_EQ(clerk.db.walk(ofstim).count(), 1);

    clerk.db.insert(ofmov, {1});
    clerk.esc().key("Ctrl+PgUp").press("Eliminar");
    clerk.expect_error(in_use("Movimiento de Papel"));
    clerk.db.walk(ofmov).remove_all();
    clerk.press("Eliminar").expect_question("Eliminar toda la informacion en  Status de Papel ?").yes();
    EXPECT_FALSE(clerk.db.walk(ofst).any() || clerk.db.walk(ofstim).any());
}

TEST_F(PaymentDocuments, ThePromptsAgregarOpensTheFormUnlessItWaitsUnderneath) {
    int status = 0;
    clerk.run([&] { wselofst(clerk.ws, status); }).key("F6").type("4\tdepositado\t").esc().esc();
    EXPECT_EQ(clerk.column(1), Row{"DEPOSITADO"});
    clerk.back_tab().enter();
    EXPECT_EQ(status, 4);

    clerk.launch("tofstat").press("Seleccionar");
    // Stored while the prompt is already open, so 5 can only appear if F6 reads the list again.
    clerk.db.insert(ofst, {5, "RECHAZADO"});
    EXPECT_EQ(clerk.key("F6").column(0), (Row{"4", "5"}));
    EXPECT_EQ(clerk.key("Down").enter().value("Status"), "5");
}

TEST_F(PaymentDocuments, ATypeInUseStays) {
    clerk.db.insert(opfi, {"CHD"});
    clerk.db.insert_all(ofstim, {{1, "CHD", 1, 1101}, {1, "VAL", 1, 1101}});
    // CHD is used by a document and by a status account; the document is the use reported.
    clerk.launch("toftipo").press("Eliminar").expect_error(in_use("Documentos"));
    clerk.key("Ctrl+End").press("Eliminar").expect_error(in_use("Imputacion de Status"));
    clerk.type("\tpagaré\n").fill("Tipo de Papel de Pago", "let").type("\tletra\n");
    EXPECT_EQ(clerk.db.find(oftip, "VAL").value().opfidesc, "PAGARÉ");

    // Left without a choice, the prompt shows no other type in place of a new one.
    clerk.type("d").press("Seleccionar").esc();
    EXPECT_EQ((Row{clerk.value("Descripción Papel"), clerk.mode()}), (Row{"", "Insertar"}));
    clerk.type("let\t").press("Eliminar").expect_question(really_delete).yes();
    EXPECT_FALSE(clerk.db.exists(oftip, "LET"));
}

}  // namespace
}  // namespace qev
