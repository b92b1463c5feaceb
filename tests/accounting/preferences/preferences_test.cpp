// The accounting preferences, their readers and the items of automatic entries. Today is 16/03/2026.
#include "programs/accounting_preferences.h"
#include "schema/accounting_preferences.h"
#include "schema/chart.h"
#include "schema/currencies.h"
#include "schema/site.h"
#include "schema/users.h"
#include "support/audit_trail.h"
#include "support/screen_words.h"
#include "support/small_books.h"

namespace qev {
namespace {

constexpr auto month = "Próximo Inicio Ejercicio, día 1º del Mes de";
constexpr auto lock_date = "Fecha de Bloqueo de Ingreso de Datos";

// Replaces the preferences row of the small books with one whose dates the tests can count on: a
// year ended on 31/12/2025 and a lock date of 30/11/2025. Only two items exist, so other item
// numbers are unknown until a test adds them.
class PreferencesTest : public testing::Test {
protected:
    PreferencesTest() {
        store_small_books(db);
        db.walk(conpre).remove_all();
        db.insert(conpre, {0, day("31/12/2025"), 1, day("01/01/2026"), "N", 0, day("30/11/2025"), "N"});
        db.insert_all(conite, {{12, "AJUSTE"}, {tolerance_slot, "TOLERANCIA"}});
    }

    // Reads the table afresh on each call, so it shows what was saved and not what is still on the
    // screen.
    Conpre stored() { return db.find_or_blank(conpre, preferences_key); }
    Clerk& retype(const Text& text) { return clerk.key("Ctrl+A").type(text); }

    Clerk clerk;
    // Bound to a member of clerk, so it has to be declared after it.
    Database& db = clerk.db;
};

TEST_F(PreferencesTest, OnlyTheSupervisorKeepsThemAndAtOneWorkstation) {
    Clerk other{clerk.folder};
    clerk.launch("tconpre").press("Eliminar").expect_error("No se permite suprimir");
    // The second pass shows that the reservation outlasts a save: the first confirm ends one
    // transaction, yet the other workstation is still turned away.
    for (int transactions = 0; transactions < 2; ++transactions) {
        other.launch("tconpre").expect_error("Registro  reservado por otro");
        EXPECT_EQ(other.caption(), "");
        clerk.confirm().esc();
    }
    Date locked;
    int branch = 0;
    Text single_branch;
    // Reading the preferences works from the other workstation even while the record is reserved.
    pconpref(other.ws, locked, branch, single_branch);
    EXPECT_EQ(locked, day("30/11/2025"));

    clerk.esc();
    other.launch("tconpre");
    EXPECT_EQ(other.mode(), "Modificar");
    // The other workstation still has the record open here, so getting this message shows that the
    // user is checked before the reservation.
    clerk.log_in_as(2).launch("tconpre").expect_error("Sólo el Supervisor puede Modificar Preferencias");
    EXPECT_EQ(clerk.caption(), "");
}

TEST_F(PreferencesTest, TheFiscalYearFollowsFromTheMonthAndToday) {
    clerk.launch("tconpre");
    EXPECT_EQ(clerk.value("Balance"), "31/12/2026");
    clerk.esc();
    EXPECT_EQ(stored().con_finali, day("31/12/2025"));
    clerk.launch("tconpre").confirm().esc();
    EXPECT_EQ(stored().con_inicio, day("01/01/2027"));

    clerk.type("13\t").expect_error("Campo Mes de Inicio de Próximo Ejerc fuera del rango");
    // The next year starts on the first such month start after today, 16/03/2026. March 1 has
    // passed, so the start is 01/03/2027 and the balance date 28/02/2027; April 1 is still ahead,
    // which gives 31/03/2026.
    for (const auto& [typed, end] : {std::pair{"3", "28/02/2027"}, {"4", "31/03/2026"}}) {
        clerk.fill(month, typed).tab(2);
        EXPECT_EQ(clerk.value("Balance"), end);
    }
    clerk.back_tab().type("150426\t").expect_error("La Fecha del Proximo Ejercicio debe ser 01/04/26");
    // Both messages warn without refusing the value: the start of 15/04/2026 is saved with a
    // balance date one day earlier, and so is the lock date.
    clerk.type("160326").confirm().expect_error("Fecha de Bloqueo Fuera del Rango").esc().esc();
    EXPECT_EQ(stored().con_finali, day("14/04/2026"));
    EXPECT_EQ(stored().defecas, day("16/03/2026"));

    // Sixteen days on it is 01/04/2026. A start that falls today no longer counts as the next one,
    // so the balance date moves on a year.
    clerk.clock.advance(std::chrono::days{16});
    clerk.launch("tconpre");
    EXPECT_EQ(clerk.value("Balance"), "31/03/2027");
}

TEST_F(PreferencesTest, ASingleBranchIsNamedAndIsTheBranchOfNewEntries) {
    const auto working_branch = [&] {
        Date locked;
        int branch = 0;
        Text single_branch;
        pconpref(clerk.ws, locked, branch, single_branch);
        return branch;
    };
    EXPECT_EQ(working_branch(), 1);
    clerk.launch("tconpre").tab(4).type("2\t").expect_error("No se define sucursal porque no es unica");
    retype("0").choose("Sucursal Unica", "Si").confirm().expect_error("Debe definir Sucursal");
    retype("2").confirm();
    EXPECT_EQ(working_branch(), 2);
}

TEST_F(PreferencesTest, MovingTheLockDateAndMovingItBackAreBothAudited) {
    clerk.launch("tconpre").confirm().esc().fill(lock_date, "010125").esc();
    EXPECT_FALSE(db.walk(audito).any());
    // Both saves happen in one run, and the second restores the date found at launch. It is
    // audited only because the comparison is with the last saved date, not with the one first
    // loaded.
    clerk.launch("tconpre").fill(lock_date, "010125").confirm().esc().fill(lock_date, "301125").confirm().esc();
    EXPECT_EQ(audit_trail(db), (Row{"Bloqueo de datos actual 01/01/25 anterior 30/11/25",
                                    "Bloqueo de datos actual 30/11/25 anterior 01/01/25"}));
}

TEST_F(PreferencesTest, ASlotNeedsItsItemItsAccountAndASectionOfItsSector) {
    db.insert(imputa, {900, 999});
    clerk.launch("tconpre").confirm().type("5\t").expect_error("No existe Item Preferencia.");
    retype("18\t").expect_error("Debe definir en Monedas Tolerancia de Diferencia");
    clerk.key("F4").enter().type("\t77\t").expect_error("No existe Imputacion.");
    retype("900\t").expect_error("No existe Rubro.");
    retype("502\t9\t").expect_error("No existe Sector.");
    // With sector 0 the section is looked up by itself; with a sector given, it must also belong
    // to that sector, as section 2 does not in sector 2.
    retype("0\t9\t").expect_error("No existe Sección.");
    clerk.back_tab().type("2\t2\t").expect_error("No existe Sección en Sector.");
    retype("1\t12.5\t");
    EXPECT_EQ(clerk.rows().at(0), (Row{"12", "502.00", "5,1,02,01,001", "ALQUILERES", "2", "1", "12.50"}));

    // Slot 18 was refused while the currencies had no tolerance. Setting one is all that changes
    // before it is accepted.
    db.walk(moneda).set_all(&Moneda::diferencia, 0.5_d);
    clerk.esc().esc().launch("tconpre").confirm().key("Down").type("18\t101").confirm();
    EXPECT_EQ(db.walk(conaut).count(), 2);
}

TEST_F(PreferencesTest, ItemsAreKeptFromTheirPromptAndNotDeletedWhileASlotHasThem) {
    db.insert(conaut, {preferences_key, 12, 502});
    int item = 5;
    clerk.run([&] { wselcoit(clerk.ws, item); }).key("F12");
    clerk.press("Eliminar").expect_error(in_use("Preferencia Contabilidad"));
    clerk.key("Down", 2).type("0\t").expect_error("Campo Item fuera del rango");

    retype("30\tmío");
    // Takes number 30 after the clerk has typed it but before the save, as another user could. The
    // refused row then shows the stored name, and typing over it edits that record.
    db.insert(conite, {30, "AJENO"});
    clerk.confirm().expect_error("Ya existe el registro");
    EXPECT_EQ(clerk.rows().at(clerk.current_row()), (Row{"30", "AJENO"}));
    clerk.type("\tnuestro").confirm().esc().fill("Nombre  ::", "nues\t\n");
    EXPECT_EQ(item, 30);
}

TEST_F(PreferencesTest, ACircuitGeneratesEntriesOnceAllItsSlotsHaveAccounts) {
    const auto answers = [&] {
        Text all;
        for (const char* circuit : {"VEN", "COM", "STK"}) {
            // Starts as S, so that an N must have been written by the call.
            Text answer = "S";
            pgenera(clerk.ws, circuit, answer);
            all += answer;
        }
        return all;
    };
    db.insert_all(conaut, {{0, 7, 110}, {0, 8, 401}, {0, 9, 201}, {0, 11, 502}});
    EXPECT_EQ(answers(), "NNN");
    db.insert(sisimp, {site_key, "CON"});
    EXPECT_EQ(answers(), "SNN");
    db.insert(conaut, {0, 10, 900});
    // Slot 10 now has an account code, but 900 is not in the chart yet, so COM still answers N
    // until the code is added below.
    EXPECT_EQ(answers(), "SNN");
    db.insert(imputa, {900, 110301001});
    EXPECT_EQ(answers(), "SSN");
}

}  // namespace
}  // namespace qev
