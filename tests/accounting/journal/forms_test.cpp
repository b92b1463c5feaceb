// The forms of the numerator, the monthly balances and the bare rows of an entry.
#include "journal_desk.h"
#include "schema/suite.h"
#include "support/screen_words.h"

namespace qev {
namespace {

using JournalForms = JournalDesk;

TEST_F(JournalForms, TheNumeratorFormWorksOnRowZeroAlone) {
    // A stray row besides row 0 would be reached by Ctrl+End if the form moved between rows. It
    // stays on inserting row 0 instead.
    db.insert(numast, {3, 77, 0});
    clerk.launch("tnroast").key("Ctrl+End");
    EXPECT_EQ(clerk.mode(), "Insertar");
    clerk.confirm()
        .expect_error("Campo Ultimo Número de Asiento fuera del rango")
        .fill("Ultimo Número de Asiento", "1500\t8\t");
    EXPECT_EQ(clerk.mode(), "Modificar");
    EXPECT_EQ(db.find(numast, 0)->ultbols, 8);

    // Siguiente has no other row to go to: after the question it reads row 0 again, so the unsaved
    // 9 gives way to the stored 1500.
    clerk.type("9").press("Siguiente").expect_question("Descarta modificaciones (S/N)").no();
    EXPECT_EQ(clerk.value("Ultimo Número de Asiento"), "9");
    clerk.press("Siguiente").expect_question("Descarta modificaciones (S/N)").yes();
    EXPECT_EQ(clerk.value("Ultimo Número de Asiento"), "1500");

    clerk.press("Eliminar").expect_question(really_delete).yes();
    EXPECT_EQ(clerk.mode(), "Insertar");
    // The row that remains is the stray number 3, which the form did not touch.
    EXPECT_EQ(db.walk(numast).count(), 1);
}

TEST_F(JournalForms, TheNumeratorFormDoesNotOpenOnAHeldRow) {
    db.insert(numast, {0, 5, 0});
    TestStation other{clerk.folder, "OTRO"};
    // The lock lasts as long as this variable, so it must be kept in a name until the checks are
    // done.
    const RecordLock lock = other.db.try_lock(numast, {0});
    clerk.launch("tnroast").expect_error("Registro  reservado por otro");
    EXPECT_EQ(clerk.caption(), "");
}

TEST_F(JournalForms, MonthlyBalancesNeverWriteBackMovements) {
    add_sale("16/03/2026", 100);
    clerk.launch("tsameco").tab(3).type("55");
    TestStation other{clerk.folder, "OTRO"};
    // The reversal credits 101 with 100 while the form still shows the month as it was before.
    reverse_entry(other.db, 1, supervisor);
    clerk.type("\t66\t");
    const Cosame march = *db.find(cosame, 101, day("31/03/2026"), 1);
    // The form writes just its own two amounts, 55 and 66. Writing the whole row back would have
    // reset the reversal's credit to 0.
    EXPECT_EQ(std::tuple(march.rubmnd, march.rubmnc, march.rubipmd, march.rubipmc), std::tuple(100, 100, 55, 66));
}

TEST_F(JournalForms, MonthlyBalancesTakeOnlyAccountsMonthEndsAndBranches) {
    // The account field starts on the first stored code, and 0.5 is below the range that the form
    // accepts.
    db.insert(imputa, {0.5_d, 110101001});
    clerk.launch("tsameco").tab().expect_error("Campo Imputación fuera del rango");
    clerk.fill("Imputación", "123.45\t").expect_error("No existe Rubro.");
    // 2024 is a leap year, so the 28th is not the end of February and the 29th is.
    clerk.fill("Imputación", "401\t280224\t").expect_error("La fecha tiene que ser el ultimo dia del mes");
    clerk.key("Ctrl+A").type("290224\t9\t").expect_error("No existe Sucursal.").key("Ctrl+A").type("2\t10\t20\t");
    EXPECT_EQ(clerk.rows().front(), (Clerk::Row{"29/02/2024", "2", "SALTO", "10.00", "20.00"}));

    clerk.key("Up").press("Eliminar").expect_error("No Se Puede Eliminar");
    clerk.esc().press("Eliminar").expect_error("No Se Puede Eliminar");
    EXPECT_EQ(db.find(cosame, 401, day("29/02/2024"), 2)->rubipmc, 20);
    // The four accounts of the small journal and the one added here are all still stored after the
    // two refusals.
    EXPECT_EQ(db.walk(imputa).count(), 5);
}

TEST_F(JournalForms, BareRowsAreDeletedUnderTheirGuardsWithoutTouchingTotals) {
    add_sale("16/03/2026", 100);
    db.insert(artmov, {1, 2});
    db.insert(pieast, {1, 1, "PIE"});
    clerk.launch("tiasien").menu("Eliminar").expect_error("Eliminacion invalida, hay informacion en LinAsto ");
    clerk.tab().menu("Eliminar").expect_question(really_delete).yes();
    clerk.menu("Eliminar").expect_error("Eliminacion invalida, hay informacion en ArtMov ");
    db.walk(artmov, ARTMASIE).remove_all();
    clerk.menu("Eliminar").expect_question(really_delete).yes();
    clerk.esc().menu("Eliminar").expect_error("Eliminacion invalida, hay informacion en PieAsto ");
    EXPECT_FALSE(db.walk(linast).any());
    // Deleting bare lines does not recalculate the header, so its debit still reads 100 with no
    // lines left.
    EXPECT_EQ(db.find(cabast, 1)->tmn_debe, 100);
}

TEST_F(JournalForms, BareRowsCannotBeAddedAndALineIsWrittenAfterAQuestion) {
    add_sale("16/03/2026", 100);
    clerk.stand_in(ptag, [](Workstation&, int& code, Text&) { code = 7; });
    // Numbers that do not exist fail on a blank reference, the user for a header and the account
    // for a line, so no new row can be stored here.
    clerk.launch("tiasien").type("2\t").expect_error("No existe Usuario.");
    clerk.fill("Número de Asiento", "1\t3\t").expect_error("No existe Imputacion.");
    clerk.fill("Número de Renglón", "2\t").expect_question("Los datos son correctos (S/N)?").no();
    // Answering no must leave the line as it was, so the field is still 0 until the second
    // question is accepted.
    EXPECT_EQ(db.find(linast, 1, 2)->sincotauto, 0);
    clerk.tab().expect_question("Los datos son correctos (S/N)?").yes();
    EXPECT_EQ(db.find(linast, 1, 2)->sincotauto, 7);
}

}  // namespace
}  // namespace qev
