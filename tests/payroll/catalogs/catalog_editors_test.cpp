// The editors behind the catalog lists.
#include "programs/work_catalogs.h"
#include "schema/applicants.h"
#include "schema/company.h"
#include "schema/employees.h"
#include "schema/premises.h"
#include "schema/work_catalogs.h"
#include "support/screen_words.h"

namespace qev {
namespace {

// Editing, deleting and choosing a position run against one database in sequence: the deletion
// frees the list for the last step, where CHOFER is the only row left.
TEST(Positions, KeepTheirLimitsAndGoOnlyWhenNoEmployeeOrApplicantHasThem) {
    Clerk clerk;
    clerk.db.insert(cargos, {3, "CAJERO", 0, 1000, 9000});
    clerk.db.insert(poliza, {7, "AT-200"});
    // Option 1 typed on the first row opens the form. Only the name and the policy are entered, so
    // the limits 1000 and 9000 must come through the saving unchanged, and the name is stored in
    // capitals.
    clerk.launch("wtracar").type("1\n").fill("Nombre", "cajero principal").tab().type("7").confirm();
    const Cargos changed = clerk.db.find_or_blank(cargos, 3);
    EXPECT_EQ((std::tuple{changed.des_cargo, changed.cod_pol, changed.deimpo, changed.haimpo}),
              (std::tuple{Text{"CAJERO PRINCIPAL"}, 7, Decimal{1000}, Decimal{9000}}));
    EXPECT_EQ(clerk.column(2), Row{"CAJERO PRINCIPAL"});

    clerk.db.insert(person, {.cod_per = 1, .cod_cargo = 3});
    clerk.db.insert(pacont, {.pacnrci = 1234567, .cod_cargo = 3});
    // Both an applicant and an employee hold the position here. The applicants are looked at
    // first, so PACONT is named, and PERSON only once that row is gone.
    clerk.run([&] { tcargos(clerk.ws, 0); }).type("3\t").press("Eliminar").expect_error(in_use("PACONT"));
    clerk.db.remove(pacont, 1234567);
    clerk.press("Eliminar").expect_error(in_use("PERSON"));
    clerk.db.remove(person, 1);
    // The question comes only when nothing refers to the position any more; before that the
    // refusal takes its place.
    clerk.press("Eliminar").expect_question(really_delete).yes();
    EXPECT_FALSE(clerk.db.exists(cargos, 3));

    int chosen = 0;
    clerk.db.insert(cargos, {8, "CHOFER"});
    clerk.run([&] { wselcarg(clerk.ws, chosen); }).enter();
    // The selector hands the code back through the reference it was given.
    EXPECT_EQ(chosen, 8);
}

TEST(Positions, ChooseTheirPolicyAmongThePoliciesAndShowItsName) {
    Clerk clerk;
    clerk.db.insert(cargos, {3, "CAJERO"});
    clerk.db.insert_all(poliza, {{5, "AT-100"}, {7, "AT-200"}});
    clerk.launch("wtracar").type("1\n").click("Póliza").key("F4");
    EXPECT_EQ(clerk.caption(), "Seleccionar Póliza");
    // The selection opens on policy 5, so one step down reaches 7. Its name shows in the form
    // before anything is saved.
    clerk.key("Down").enter();
    EXPECT_TRUE(clerk.sees("AT-200"));
    clerk.confirm();
    EXPECT_EQ(clerk.db.find_or_blank(cargos, 3).cod_pol, 7);
}

// A position names a policy of the catalog, or none.
TEST(Positions, TakeOnlyAPolicyOfTheCatalogOrNone) {
    Clerk clerk;
    clerk.db.insert(cargos, {3, "CAJERO", 5});
    clerk.db.insert(poliza, {5, "AT-100"});
    clerk.launch("wtracar").type("1\n").fill("Póliza", "6").tab().expect_error("No existe Póliza.");
    // The refused 6 has not reached the table: the position still has policy 5.
    EXPECT_EQ(clerk.db.find_or_blank(cargos, 3).cod_pol, 5);
    // 0 needs no row in the policy table and is stored as it is.
    clerk.fill("Póliza", "0").confirm();
    EXPECT_EQ(clerk.db.find_or_blank(cargos, 3).cod_pol, 0);
}

TEST(WorkSheets, NameACompanyAPremisesAndALegalNatureThatExist) {
    Clerk clerk;
    // This company is stored with code 0, so 0 is a valid entry in the form below and 3 is not.
    clerk.db.insert(empres, {.des_empres = "LA NUESTRA"});
    clerk.db.insert(sucu, {2, "SALTO"});
    clerk.db.insert(locale, {.cod_local = 2});
    clerk.db.insert(natjur, {4, "S.A."});
    // Each reference is checked as its field is left, so the wrong values 3, 9 and 5 are reported
    // one by one, and each is corrected before the next field is reached.
    clerk.launch("wtraptra").key("F6").type("1\tsalto\t3\t").expect_error("No existe Empresa.");
    clerk.fill("Empresa", "0").type("\t9\t").expect_error("No existe Local.");
    clerk.fill("Local", "2").type("\t5\t").expect_error("No existe Naturaleza Jurídica.");
    clerk.fill("Naturaleza Jurídica", "4").type("\n").esc();
    EXPECT_EQ(clerk.rows(), (Rows{{"", "1", "SALTO"}}));
    EXPECT_EQ(clerk.db.find_or_blank(platra, 1).cod_local, 2);
}

TEST(PremisesSectors, AreListedOnlyForAPremisesThatExists) {
    Clerk clerk;
    // Branch 1 has a name but no row in locale, so the list holds premises 2 alone and the option
    // typed on its first row goes to 2.
    clerk.db.insert_all(sucu, {{1, "CASA CENTRAL"}, {2, "SALTO"}});
    clerk.db.insert(locale, {.cod_local = 2});
    clerk.db.insert(sector, {3, "VENTAS"});
    clerk.launch("wtraloca").type("2\n").key("F6").type("\t3\tana\n");
    EXPECT_EQ(clerk.rows(), (Rows{{"", "3", "VENTAS", "ANA"}}));
    clerk.esc().esc();

    // The sector row of premises 2 is left behind on purpose: the count at the end shows that the
    // refusals did not touch it.
    clerk.db.rows(locale).remove_all();
    clerk.launch("wtraloca").press("Visualizar").expect_error("No existe Local.");
    // Called directly with 1, the program checks for itself, and a branch of that number is not
    // enough.
    clerk.run([&] { wtrasect(clerk.ws, 1); }).expect_error("No existe Local.");
    EXPECT_EQ(clerk.db.rows(secloc).count(), 1);
}

}  // namespace
}  // namespace qev
