// The clock's screens: the import panel, the raw marks one by one, and the purge.
#include <gmock/gmock.h>

#include "programs/company.h"
#include "programs/timecards.h"
#include "schema/employees.h"
#include "schema/payroll_preferences.h"
#include "schema/timecards.h"
#include "schema/users.h"
#include "support/audit_trail.h"
#include "support/screen_words.h"

namespace qev {
namespace {

using testing::ElementsAre;

// Fixture for the clock's three panels. Unlike the tests of the import alone, these launch
// programs by name and go through fields, questions and messages, then look at the tables.
class ClockPanels : public testing::Test {
protected:
    // Stores the preference that decides which program reads the clock: C leads to the text file,
    // and A to a program that is not installed.
    void provider(const Text& code) { clerk.db.insert(syjpre, {.item_pref = 0, .proctrarj = code}); }
    // Takes whole hours and authoriser 0. The marks start as pending, since the flag is left at
    // its default.
    void raw(const Text& date, int order, const Text& key, int hour, int employee) {
        clerk.db.insert(reloj, {day(date), key, Decimal{hour}, employee, 0, order});
    }

    Clerk clerk;
    std::vector<Text> calls;
};

TEST_F(ClockPanels, ImportChecksThePeriodAndBranchBeforeTheProvider) {
    // Replaces the list of branches with one that is left without a choice.
    clerk.stand_in(wselsucu, [](Workstation&, int&) {});
    clerk.launch("wrimport");
    EXPECT_EQ(clerk.value("Período"), "15/03/2026");
    // No provider is stored in this test, yet the branch is reported first, then the period, and
    // the provider last.
    clerk.confirm().expect_error("Verificar Sucursal");
    clerk.fill("Período", "17/03/2026").confirm().expect_error("Verificar Período");
    // An empty start is accepted as a period without a lower limit, so the checks go on to the
    // provider.
    clerk.fill("Período", "").fill("Marcas generadas en la sucursal", "4").confirm();
    clerk.expect_error("No tene asignado un proveedor del reloj");
    // A prompt left without a choice leaves 0.
    clerk.click("Marcas generadas en la sucursal").key("F4");
    EXPECT_EQ(clerk.value("Marcas generadas en la sucursal"), "0");
}

TEST_F(ClockPanels, ImportReadsTheClockFileAndConvertsItOrNothing) {
    provider("C");
    clerk.db.insert(person, {.cod_per = 7, .cod_local = 2, .cod_horari = 4});
    clerk.folder.write("reloj.txt",
                       "fecha;hora;tecla;funcionario;autoriza\n15/03/2026;8.05;A;7;0\n"
                       "16/03/2026;12.00;B;7;0\n");
    // The small a is the drive, and leaving that field starts the import without Confirmar. The
    // period is left as proposed, which covers both 15/03 and 16/03.
    clerk.launch("wrimport").fill("Marcas generadas en la sucursal", "3").tab().type("a\t");
    EXPECT_EQ(clerk.db.rows(reloj).count(), 2);
    // Key B at 12.00 has become an exit at 12:00 in branch 3, the one typed on the panel: reading
    // and converting ran one after the other.
    EXPECT_EQ(clerk.db.find_or_blank(phores, 7, day("16/03/2026"), "S", 12, 0).maresucuco, 3);
    EXPECT_EQ(clerk.db.find_or_blank(pfeces, 7, day("15/03/2026")).hiscodhor, 4);
    EXPECT_EQ(clerk.caption(), "Importación Información Reloj");

    // A damaged file loads nothing, and nothing is converted after it.
    clerk.db.rows(phores).remove_all();
    // Makes the stored marks pending again after their punches were removed. If a conversion
    // followed the failed read, it would bring the punches back, so their absence shows that none
    // ran.
    clerk.db.execute("UPDATE reloj SET xrelconv = ''");
    clerk.folder.write("reloj.txt", "fecha;hora;tecla;funcionario;autoriza\n17/03/2026;8.05;A\n");
    clerk.fill("Período", "14/03/2026")
        .confirm()
        .expect_error(
            "No se puede leer la línea 2 del archivo del reloj: tiene 3 campos, y una marca tiene 5 separados por "
            "punto y "
            "coma.");
    // These are the two marks of the first import; the damaged file added none.
    EXPECT_EQ(clerk.db.rows(reloj).count(), 2);
    EXPECT_FALSE(clerk.db.rows(phores).any());
}

TEST_F(ClockPanels, ImportOfTheOtherProviderIsNotInstalled) {
    provider("A");
    clerk.launch("wrimport").fill("Marcas generadas en la sucursal", "3").confirm();
    // The period and branch are valid here, so the provider's code alone decides the outcome.
    clerk.expect_error("Programa no instalado: prelaim");
}

TEST_F(ClockPanels, PurgeChecksAsksAndAuditsOnlyWhatItDeleted) {
    raw("01/06/2026", 1, "A", 8, 7);
    raw("02/06/2026", 1, "A", 8, 7);
    raw("03/06/2026", 1, "A", 8, 7);
    // A punch on a date inside the purged period. It must survive, because only raw marks are
    // chosen for deletion.
    clerk.db.insert(phores, {.cod_per = 7, .feceos = day("02/06/2026"), .peos = "E", .phoras = 8});

    // The start is later than the proposed end. The panel closes after the error, which is why
    // each attempt launches it again.
    clerk.launch("welmare").fill("Período", "02/06/2026").confirm().expect_error("Verificar Rango de Fecha");
    EXPECT_EQ(clerk.caption(), "");
    clerk.launch("welmare").confirm().expect_error("Debe seleccionar que desea eliminar");
    clerk.launch("welmare").click("  Elimina marcas del reloj").confirm();
    ASSERT_TRUE(clerk.box());
    // The question proposes No, so that Enter alone does not delete.
    EXPECT_EQ((std::tuple{clerk.box()->title, clerk.box()->default_answer, clerk.box()->icon}),
              (std::tuple{Text{"Elimina marcas reloj del período"}, Answer::no, MessageBox::Icon::exclamation}));
    clerk.expect_question("\rEsta seguro de continuar ?\r").no();
    EXPECT_EQ(clerk.caption(), "");
    EXPECT_TRUE(audit_trail(clerk.db).empty());

    // The special schedules have no table: nothing is deleted and nothing audited.
    clerk.launch("welmare").fill("Período", "02/06/2026").fill("-", "02/06/2026");
    // Both kinds are ticked. The program for the schedules is not installed, and that stops the
    // deletion of the raw marks too, even after Yes.
    clerk.click("  Elimina marcas del reloj").click("  Elimina horarios expeciales").confirm();
    clerk.expect_question("\rEsta seguro de continuar ?\r").yes().expect_error("Programa no instalado: pelmare");
    EXPECT_EQ(clerk.db.rows(reloj).count(), 3);
    EXPECT_TRUE(audit_trail(clerk.db).empty());

    // An empty start reaches back to the first mark. The end is inclusive: 01/06 and 02/06 go and
    // 03/06 stays. Leaving the last field with tabs starts the purge, as Confirmar would.
    clerk.launch("welmare").fill("Período", "").fill("-", "02/06/2026").click("  Elimina marcas del reloj").tab(2);
    clerk.expect_question("\rEsta seguro de continuar ?\r").yes().expect_error("Procedimiento Completado");
    // The audit line records S for the kind deleted and N for the other, and the empty start as a
    // blank date.
    EXPECT_THAT(audit_trail(clerk.db), ElementsAre("Elimina Marcas S y Horarios N del   /  /   a 02/06/26"));
    EXPECT_EQ(clerk.db.walk(reloj).all().size(), 1u);
    EXPECT_TRUE(clerk.db.rows(phores).any());
}

TEST_F(ClockPanels, RawMarksAreReachedOneByOneAndACorrectionIsConvertedAgain) {
    raw("01/06/2026", 1, "A", 8, 7);
    raw("01/06/2026", 2, "B", 12, 7);
    raw("01/06/2026", 3, "A", 13, 7);
    raw("02/06/2026", 1, "A", 8, 8);
    // Marks all four as converted, so that the empty flag found after the correction can come only
    // from the correction.
    clerk.db.execute("UPDATE reloj SET xrelconv = 'S'");
    clerk.launch("txreloj");
    // The screen opens on the first mark by date and order, ready to change it.
    EXPECT_EQ((std::tuple{clerk.value("Fecha de Tarjeta"), clerk.value("Orden"), clerk.mode()}),
              (std::tuple{Text{"01/06/2026"}, Text{"1"}, Text{"Modificar"}}));
    clerk.key("Ctrl+PgDown");
    EXPECT_EQ(clerk.value("Orden"), "2");
    clerk.key("Ctrl+PgDown");
    EXPECT_EQ(clerk.value("Orden"), "3");
    // After the last mark of a date the next key goes on to the first mark of the following date.
    // Ctrl+PgUp then returns to order 3.
    clerk.key("Ctrl+PgDown");
    EXPECT_EQ((std::tuple{clerk.value("Fecha de Tarjeta"), clerk.value("Orden")}),
              (std::tuple{Text{"02/06/2026"}, Text{"1"}}));
    clerk.key("Ctrl+PgUp");
    // Leaving the date of the mark on show keeps that mark.
    clerk.tab().type("b\t13.15\t");
    EXPECT_EQ(clerk.value("Orden"), "3");
    // Passes the employee and the authoriser unchanged. Leaving the last field is what stores the
    // correction.
    clerk.type("\t\t");
    const Reloj corrected = clerk.db.find_or_blank(reloj, day("01/06/2026"), 3);
    // The flag is empty again, so the next conversion will take this mark up.
    EXPECT_EQ((std::tuple{corrected.xreltecla, corrected.xrelhora, corrected.xrelconv}),
              (std::tuple{Text{"B"}, Decimal::from_units(1315, 2), Text{}}));
    // What it first held, and where the punch that it made is.
    EXPECT_EQ((std::tuple{corrected.xrelarch, corrected.xreltarj}), (std::tuple{Text{"A;1300;7"}, Text{"A;1300;7"}}));

    // A typed date shows its first mark; a new one is added as the first of its date.
    clerk.fill("Fecha de Tarjeta", "02/06/2026").tab();
    EXPECT_EQ((std::tuple{clerk.value("Orden"), clerk.value("Codigo de Funcionario")}),
              (std::tuple{Text{"1"}, Text{"8"}}));
    // This date has no marks, so the screen passes to inserting. The value -1 is refused before
    // anything is stored, and with 0 typed over it the mark becomes number 1.
    clerk.fill("Fecha de Tarjeta", "05/06/2026").type("\td\t9.30\t7\t-1\t");
    clerk.expect_error("Campo Marca Autorizada x Supervisor fuera del rango");
    clerk.key("Ctrl+A").type("0\t");
    EXPECT_EQ(clerk.db.find_or_blank(reloj, day("05/06/2026"), 1).xrelhora, Decimal::from_units(930, 2));
    EXPECT_EQ(clerk.mode(), "Insertar");
}

TEST_F(ClockPanels, ACorrectedMarkMovesItsPunchAndTheFileReadAgainAddsNothing) {
    provider("C");
    clerk.db.insert(person, {.cod_per = 7, .cod_local = 2, .cod_horari = 4});
    clerk.db.insert(person, {.cod_per = 8, .cod_local = 6, .cod_horari = 4});
    clerk.folder.write("reloj.txt",
                       "fecha;hora;tecla;funcionario;autoriza\n15/03/2026;8.05;A;7;0\n15/03/2026;19.00;B;7;0\n");
    // Runs the whole import again from the same file, which is not changed in the course of the
    // test.
    const auto import = [&] {
        clerk.launch("wrimport").fill("Marcas generadas en la sucursal", "3").tab().type("a\t");
        clerk.esc();
    };
    // Opens on the first mark and pages forward to the one wanted. The typed text then covers key,
    // time, employee and authoriser in turn, and an empty part keeps the value.
    const auto correct = [&](const Text& order, const Text& typed) {
        clerk.launch("txreloj");
        while (clerk.value("Orden") != order) clerk.key("Ctrl+PgDown");
        clerk.tab().type(typed);
        clerk.esc();
    };
    // The last number is the premises: 2 for employee 7 and 6 for employee 8, so a punch moved
    // between them must take the new one's.
    const auto punches = [&] {
        std::vector<Text> all;
        for (const Phores& punch : clerk.db.walk(phores))
            all.push_back(Text{"%1 %2 %3:%4 %5"}
                              .arg(punch.cod_per)
                              .arg(punch.peos)
                              .arg(punch.phoras)
                              .arg(punch.pminut)
                              .arg(punch.marelocal));
        return all;
    };
    import();
    ASSERT_THAT(punches(), ElementsAre("7 E 8:5 2", "7 S 19:0 2"));

    // Moved, not doubled, however often it is corrected; and the file's 19.00 is the corrected mark still.
    for (const auto& [typed, moved] :
         {std::pair{"\t20.10\t\t\t", "7 S 20:10 2"}, {"\t20.15\t\t\t", "7 S 20:15 2"}, {"\t\t8\t\t", "8 S 20:15 6"}}) {
        // The corrections build on one another: 19:00 moves to 20:10, then to 20:15, and then to
        // employee 8 with his premises 6.
        correct("2", typed);
        import();
        // Still two marks: the line of 19.00 is recognised as the mark now corrected, by what that
        // mark first held, and is not added again.
        EXPECT_EQ(clerk.db.rows(reloj).count(), 2) << typed;
        EXPECT_THAT(punches(), ElementsAre("7 E 8:5 2", moved)) << typed;
    }
    // Moving the punch to employee 8 also created his card for that date, since he had none.
    EXPECT_TRUE(clerk.db.exists(pfeces, 8, day("15/03/2026")));

    // Onto a punch that is there already it merges; a mark that makes none takes its punch away.
    correct("2", "a\t8.05\t7\t\t");
    import();
    EXPECT_THAT(punches(), ElementsAre("7 E 8:5 2"));
    // Key x makes no punch, so the one at 8:05 is taken away.
    correct("1", "x\t\t\t\t");
    import();
    EXPECT_TRUE(punches().empty());

    // A punch deleted on the card stays deleted when its mark is corrected.
    correct("1", "a\t9\t\t\t");
    import();
    EXPECT_THAT(punches(), ElementsAre("7 E 9:0 2"));
    // Removes the punch but not the mark, as a deletion on the card would. The mark still
    // remembers the punch it made, so the correction to 9.30 finds nothing to move and creates
    // nothing.
    clerk.db.rows(phores).remove_all();
    correct("1", "a\t9.30\t\t\t");
    import();
    EXPECT_TRUE(punches().empty());
    EXPECT_EQ(clerk.db.rows(reloj).count(), 2);
}

TEST_F(ClockPanels, TwoWorkstationsAddingOneDateKeepOneMark) {
    // The new mark is typed but not stored: the cursor is in the authoriser, the last field.
    clerk.launch("txreloj").type("05/06/2026\ta\t8\t7\t");
    // Another workstation takes number 1 of the same date in the meantime, the number this screen
    // is about to use.
    clerk.db.insert(reloj, {day("05/06/2026"), "B", Decimal{9}, 8, 0, 1});
    // Leaving the last field tries to store and meets the existing key. The mark of employee 8
    // stays as it is, neither overwritten nor joined by a second one.
    clerk.type("0\t").expect_error("Ya existe el registro");
    EXPECT_EQ(clerk.db.find_or_blank(reloj, day("05/06/2026"), 1).xrelpers, 8);
    EXPECT_EQ(clerk.db.rows(reloj).count(), 1);
}

}  // namespace
}  // namespace qev
