// The company's record, its branches and the legal natures.
#include "programs/company.h"

#include "programs/accounting_preferences.h"
#include "schema/company.h"
#include "schema/geography.h"
#include "schema/journal.h"
#include "schema/site.h"
#include "schema/work_catalogs.h"
#include "support/screen_words.h"

namespace qev {
namespace {

// Shared start for the company form tests. The empres table begins empty, and the reference tables
// hold only countries 0 and 1, department 1 and locality 4, so another code typed for these, such
// as country 8, is reported as missing.
class CompanyForm : public testing::Test {
protected:
    CompanyForm() {
        clerk.db.insert_all(paises, {{0, "NINGUNO"}, {1, "Uruguay"}});
        clerk.db.insert(depart, {1, "MONTEVIDEO"});
        clerk.db.insert(locali, {4, "CENTRO"});
    }

    Clerk clerk;
};

// Passing País without typing a code gives the range error, while 8 gives the not-found error, so
// the two checks are separate. F4, Down and Enter then pick country 1 from the prompt, which the
// stored cod_pais confirms.
TEST_F(CompanyForm, IsTypedAcrossBothPagesAndStoredOnce) {
    clerk.launch("tempres");
    EXPECT_EQ(clerk.mode(), "Insertar");
    clerk.type("la nuestra\tColonia\t12\t\t").expect_error("Campo País fuera del rango");
    clerk.fill("País", "8").click_tab("BPS").expect_error("No existe Pais.").key("F4").key("Down").enter().tab();
    clerk.tab().expect_error("No existe Departamento.").fill("Departamento", "1").tab();
    clerk.confirm().expect_error("No existe Localidad.").fill("Localidad", "4").type("\ttel\tfax\tmail\t2100\t");
    EXPECT_EQ(clerk.focus(), "Inscripción");
    // The first page is complete here, yet nothing may be in the table; the row is written by the
    // Enter that ends the second page.
    EXPECT_FALSE(clerk.db.rows(empres).any());

    clerk.type("555\t3\t010394\tges\tdom\tctel\tcel\tAna\tcmail\n");
    // The name comes back in capitals, whereas the contact person and the mail address keep the
    // case they were typed in.
    const Empres stored = clerk.db.find_or_blank(empres, company_key);
    EXPECT_EQ((Row{stored.des_empres, stored.ruc_empres, stored.pisoapto_e, stored.cpersona_e, stored.cemail_emp}),
              (Row{"LA NUESTRA", "2100", "3", "Ana", "cmail"}));
    EXPECT_EQ(stored.cod_pais, 1);
    EXPECT_EQ((Row{clerk.mode(), clerk.focus()}), (Row{"Modificar", "Nombre"}));
    // After storing, the form stays open in Modificar and still holds the record, so a second
    // station on the same folder cannot lock it.
    EXPECT_FALSE(TestStation(clerk.folder, "OTRO").db.try_lock(empres, {company_key}));
}

// The other station keeps its lock in a variable until the test ends, so it is still held when the
// form starts. The form reports this and leaves no window, hence the blank caption.
TEST_F(CompanyForm, ClosesWhileAnotherWorkstationHasItOpen) {
    clerk.db.insert(empres, {.des_empres = "LA NUESTRA"});
    TestStation other{clerk.folder, "OTRO"};
    const RecordLock lock = other.db.try_lock(empres, {company_key});
    clerk.launch("tempres").expect_error("Registro  reservado por otro");
    EXPECT_EQ(clerk.caption(), "");
}

// One work sheet is enough to refuse the deletion. With the sheet gone, the form asks, deletes its
// own record and returns blank in Insertar. The row with cod_empres 1 must survive, so the count
// drops from 2 to 1.
TEST_F(CompanyForm, IsDeletedOnlyWithoutWorkSheets) {
    clerk.db.insert_all(empres, {{.des_empres = "LA NUESTRA"}, {.cod_empres = 1, .des_empres = "AJENA"}});
    clerk.db.insert(platra, {.codpltra = 1});
    clerk.launch("tempres").key("Ctrl+End").press("Eliminar").expect_error(in_use("PlaTra"));
    clerk.db.remove(platra, 1);
    clerk.press("Eliminar").expect_question(really_delete).yes();
    EXPECT_EQ((Row{clerk.mode(), clerk.value("Nombre")}), (Row{"Insertar", ""}));
    EXPECT_EQ(clerk.db.rows(empres).count(), 1);
}

// The grid keeps typing order, so row 0 is nature 4 although 2 is lower. Down leaves the renamed
// row and reaches 2, which no work sheet uses and which is deleted; the next press falls on 4,
// which is refused. Launching again proves that the result was stored and not merely shown.
TEST(LegalNatures, AreAddedChangedAndDeletedInTheGrid) {
    Clerk clerk;
    clerk.db.insert(platra, {.codpltra = 1, .natjurid = 4});
    clerk.launch("tnatjur").type("4\tanónima").confirm().type("2\tsrl").confirm();
    clerk.click_cell(0, 1).type("s.a.").key("Down").press("Eliminar").expect_question(really_delete).yes();
    clerk.press("Eliminar").expect_error(in_use("PlaTra")).esc().launch("tnatjur");
    EXPECT_EQ(clerk.rows(), (Rows{{"4", "S.A."}, {"", ""}}));
}

class Branches : public testing::Test {
protected:
    // Branch 1 comes from set_up, as the listings below show. One journal entry debits 5 to branch
    // 1 and credits 5 to branch 2, so both are in use. Emptying sisimp leaves the station without
    // the accounting module.
    Branches() {
        set_up(clerk.ws);
        clerk.db.rows(sisimp).remove_all();
        clerk.db.insert(sucu, {2, "SALTO"});
        clerk.db.insert_all(linast,
                            {{.nro_asient = 1, .nro_renglo = 1, .imp_mn = 5, .debe_haber = "D", .rengsucu = 1},
                             {.nro_asient = 1, .nro_renglo = 2, .imp_mn = 5, .debe_haber = "H", .rengsucu = 2}});
    }

    Clerk clerk;
};

TEST_F(Branches, AreAddedPrintedAndDeletedUnlessInUse) {
    clerk.launch("wsucurs").key("F6").tab().expect_error("Campo Código fuera del rango");
    clerk.fill("Código", "3").type("\trivera\tsarandí 1\t462\n").key("F3").enter();
    EXPECT_EQ(clerk.printer.last().line_with("RIVERA"), "3 | RIVERA | SARANDÍ 1 | 462");

    // Option 6 is marked on branches 2 and 3 and Enter runs both. The refusal for 2 does not stop
    // the question for 3.
    clerk.click_cell(1, 0).type("6").key("Down").type("6\n");
    clerk.expect_error(in_use("LinAsto")).expect_question(really_delete).yes();
    EXPECT_EQ(clerk.column(1), (Row{"1", "2"}));

    // No branch has a code of 50 or more, so the list is empty and Editar has no row to work on.
    clerk.fill("Código >=", "50").key("F5").press("Editar").expect_error("Debe indicar una sucursal");
    clerk.key("F3").esc().expect_error("Debe Seleccionar Medio de Emisión");
}

TEST_F(Branches, ShowTheirJournalLinesOnlyWhereThereIsAccounting) {
    clerk.launch("wsucurs").type("2\n").expect_error("Opción Invalida no tiene Modulo Contabildad");
    clerk.press("Visualizar").expect_error("Opción Invalida: No tiene Modulo Contabildad").esc();

    // This row is what turns the accounting module on. Branch 2 has just the credit line of the
    // entry, so column 4 is blank and column 5 shows 5.00; the debit of branch 1 must not appear.
    clerk.db.insert(sisimp, {0, "CYF"});
    clerk.launch("wsucurs").key("Down").type("2\n");
    EXPECT_EQ(clerk.column(4), Row{""});
    EXPECT_EQ(clerk.column(5), Row{"5.00"});
}

TEST_F(Branches, AreChosenUnlessTheAccountingIsAuxiliary) {
    int branch = 7;
    // The return type is spelled out because a lambda would otherwise deduce a plain Clerk and
    // return a copy instead of the running one.
    const auto ask = [&]() -> Clerk& { return clerk.run([&] { wselsucu(clerk.ws, branch); }); };
    ask().esc();
    EXPECT_EQ(branch, 7);
    ask().fill("Nombre : :", "alt").tab().enter();
    EXPECT_EQ(branch, 2);

    clerk.stand_in(pconaux, [](Workstation&, Text& auxiliary) { auxiliary = "S"; });
    EXPECT_EQ(ask().caption(), "");
    EXPECT_EQ(branch, 2);
}

}  // namespace
}  // namespace qev
