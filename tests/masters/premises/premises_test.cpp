// Premises, sectors and sections.
#include "programs/premises.h"

#include <QDir>
#include <QImage>

#include "masters/premises/pictures.h"
#include "schema/chart.h"
#include "schema/company.h"
#include "schema/employees.h"
#include "schema/geography.h"
#include "schema/journal.h"
#include "schema/premises.h"
#include "schema/work_catalogs.h"
#include "support/screen_words.h"

namespace qev {
namespace {

class Premises : public testing::Test {
protected:
    // Branches 2, 3 and 150 exist, but only 3 is also a premises, and its state "X" is one the
    // form does not know. Tests rely on these gaps, as well as on sector 3 and section 1 being the
    // lowest codes.
    Premises() {
        clerk.db.insert_all(sucu, {{2, "SALTO", "uruguay 1120"}, {3, "RIVERA"}, {150, "LEJANA"}});
        clerk.db.insert(depart, {15, "SALTO"});
        clerk.db.insert_all(locali, {{0, "NINGUNA"}, {1, "CENTRO"}});
        clerk.db.insert(locale, {.cod_local = 3, .cod_dep = 15, .codlocloc = 1, .locaestado = "X"});
        clerk.db.insert_all(sector, {{3, "COMPRAS"}, {7, "VENTAS"}, {12, "EVENTOS"}});
        clerk.db.insert_all(seccio, {{1, "CAJA"}, {2, "REPARTO"}, {4, "TALLER"}});
    }

    Clerk clerk;
};

// Code 9 fails because no such branch exists; 150 is a branch but lies outside the range of Local.
// Branch 2 starts a new premises with the branch's address already filled in and the state shown
// as open, stored as "A".
TEST_F(Premises, APremisesIsABranchWithAnAddress) {
    clerk.launch("tlocale").type("9\t").expect_error("No existe Sucursal.");
    clerk.fill("Local", "150").tab().expect_error("Campo Local fuera del rango").fill("Local", "2").tab();
    EXPECT_EQ((Row{clerk.mode(), clerk.value("Dirección"), clerk.value("Estado")}),
              (Row{"Insertar", "URUGUAY 1120", "Si está Abierta"}));

    clerk.confirm().expect_error("No existe Departamento.").fill("Departamento", "15");
    clerk.confirm().expect_error("Campo CodlocLoc fuera del rango").fill("Localidad", "1").type("\t\tana\tA@b\t\t\t\n");
    // The person in charge is stored in capitals, while the mail address keeps its mixed case.
    const Locale stored = clerk.db.find_or_blank(locale, 2);
    EXPECT_EQ((Row{stored.enc_local, stored.locaemail, stored.locaestado}), (Row{"ANA", "A@b", "A"}));
}

TEST_F(Premises, AnUnknownStateIsReportedOnlyWhenTheRowIsToBeEdited) {
    clerk.db.insert(secloc, {3, 7});
    clerk.db.insert(platra, {.codpltra = 1, .cod_local = 3});
    // The form opens on premises 3 without complaining about the state, and the work sheet guard
    // comes before the sector guard.
    clerk.launch("tlocale").press("Eliminar").expect_error(in_use("PlaTra"));
    clerk.db.remove(platra, 1);
    clerk.press("Eliminar").expect_error(in_use("Sector en Local")).esc();

    // Opened for a given code, the row is to be edited, so the state is checked at once.
    // Confirming without touching it replaces "X" with "A".
    clerk.run([&] { tlocale(clerk.ws, 3); }).expect_error("LocaEstado fuera de rango");
    EXPECT_EQ(clerk.focus(), "Kilometro");
    clerk.confirm();
    EXPECT_EQ(clerk.db.find_or_blank(locale, 3).locaestado, "A");
}

// A wrong code typed by the user leaves the form open for another try; one fixed by the caller
// cannot be changed, so the form closes.
TEST_F(Premises, AFixedCodeThatIsNoBranchClosesTheForm) {
    clerk.run([&] { tlocale(clerk.ws, 9); }).expect_error("No existe Sucursal.");
    EXPECT_EQ(clerk.caption(), "");
}

TEST_F(Premises, APictureIsFoundByTheCodeAlone) {
    // QImage::save does not create directories, so the picture directory has to exist first.
    QDir{}.mkpath(picture_path(clerk.settings, {}));
    ASSERT_TRUE(QImage(1, 1, QImage::Format_RGB32).save(picture_path(clerk.settings, "local3.png")));
    Text picture;
    pbscofs(clerk.ws, 3, {}, picture);
    EXPECT_EQ(picture, "local3.png");
    // The name passed in is ignored even though it points at a picture that exists. Premises 2 has
    // none, so the earlier result is overwritten with an empty text.
    pbscofs(clerk.ws, 2, "../fotos/local3", picture);
    EXPECT_EQ(picture, "");
}

// Four tables refer to sector 3 at the same time, and each press names just the first that still
// does. Emptying them one by one therefore proves the order of the guards. The rows are inserted
// inside the loop because each pass removes them, and the final "no" keeps sector 3 for the second
// form.
TEST_F(Premises, BothSectorFormsApplyTheGuardsInOrder) {
    for (const char* program : {"tsector", "tsecsec"}) {
        SCOPED_TRACE(program);
        clerk.db.insert(restri, {.restlin = 1, .cod_sector = 3});
        clerk.db.insert(seksec, {3, 1});
        clerk.db.insert(secloc, {3, 3});
        clerk.db.insert(person, {.cod_per = 1, .cod_sector = 3});
        clerk.launch(program);
        const std::pair<const TableSchema*, const char*> guards[] = {{&restri, "Restricción"},
                                                                     {&seksec, "Sección en Sector"},
                                                                     {&secloc, "Sector en Local"},
                                                                     {&person, "Funcionarios"}};
        for (const auto& [table, name] : guards) {
            clerk.press("Eliminar").expect_error(in_use(name));
            clerk.db.rows(*table).remove_all();
        }
        clerk.press("Eliminar").expect_question(really_delete).no().esc();
    }
}

TEST_F(Premises, AreKeptWhileAnEmployeeWorksThere) {
    clerk.db.insert(person, {.cod_per = 1, .cod_local = 3, .cod_sector = 7, .cod_seccio = 1});
    clerk.launch("tlocale").press("Eliminar").expect_error(in_use("Funcionarios")).esc();
    clerk.launch("tseccio").press("Eliminar").expect_error(in_use("Funcionarios")).esc();
}

TEST_F(Premises, ATypedCodeDeletesTheNearestSectionAboveItIfThereIsOne) {
    clerk.db.insert(seksec, {7, 1});
    clerk.launch("tseccio").press("Eliminar").expect_error(in_use("Sección en Sector"));
    // The sections are 1, 2 and 4. For 5 there is none at or above the code, so nothing is asked
    // or deleted. For 3 the form moves to 4 and shows TALLER before asking, so the user sees which
    // section would go.
    clerk.fill("Codigo de Sección", "5").press("Eliminar");
    EXPECT_EQ(clerk.db.rows(seccio).count(), 3);
    clerk.fill("Codigo de Sección", "3").press("Eliminar").expect_question(really_delete);
    EXPECT_EQ(clerk.value("Descripcion Sección"), "TALLER");
    clerk.yes();
    EXPECT_FALSE(clerk.db.exists(seccio, 4));
}

TEST_F(Premises, SectionsJoinASectorAfterAQuestion) {
    constexpr auto correct = "Los datos son correctos (S/N)?";
    clerk.launch("tsecsec").type("20\tplanta\t9\t").expect_error("No existe Sección.");
    // The sector is stored as soon as the user moves on to the sections, before one has been
    // accepted.
    EXPECT_TRUE(clerk.db.exists(sector, 20));
    clerk.fill("Sección", "4").tab().expect_question(correct);
    EXPECT_EQ(clerk.box()->default_answer, Answer::yes);
    // Refusing stores nothing but keeps the typed row, so confirming asks again.
    clerk.no();
    EXPECT_FALSE(clerk.db.rows(seksec).any());
    clerk.confirm().expect_question(correct).yes().key("F4").enter().tab().expect_question(correct).yes();
    // Section 4 is already in the sector. The question still comes, but the answer adds no second
    // row.
    clerk.type("4\t").expect_question(correct).yes();
    EXPECT_EQ(clerk.rows(), (Rows{{"4", "TALLER"}, {"1", "CAJA"}, {"", ""}}));

    // Two guards protect the pair of sector 20 and section 4, journal lines first and the
    // premises' sections second. Section 1 has neither and can be deleted.
    clerk.db.insert(sekzls, {3, 20, 4});
    clerk.db.insert(linast, {.nro_asient = 1, .cod_sector = 20, .cod_seccio = 4});
    clerk.click_cell(0, 0).press("Eliminar").expect_error(in_use("LinAsto"));
    clerk.db.rows(linast).remove_all();
    clerk.press("Eliminar").expect_error(in_use("Sección en Local/Sector"));
    clerk.click_cell(1, 0).press("Eliminar").expect_question(really_delete).yes();
    EXPECT_EQ(clerk.db.rows(seksec).count(), 1);
}

TEST_F(Premises, TheSectorPromptListsOnePremisesAndFollowsAnAddition) {
    clerk.db.insert(locale, {.cod_local = 2});
    clerk.db.insert_all(secloc, {{2, 3}, {2, 5}, {2, 7}, {2, 12}, {3, 3}});
    int premises = 2, chosen = 0;
    clerk.run([&] { wselsl(clerk.ws, premises, chosen); }).fill("Sector >=", "5").key("F5");
    // Sector 5 belongs to the premises but has no row in sector, so it is listed without a name.
    // Sector 3 falls below the filter.
    EXPECT_EQ(clerk.rows(), (Rows{{"5", ""}, {"7", "VENTAS"}, {"12", "EVENTOS"}}));
    // This filter respects case and looks anywhere in the name: "ven" finds nothing, "VEN" finds
    // VENTAS and EVENTOS.
    EXPECT_EQ(clerk.fill("Nombre ::", "ven").key("F5").column(0), Row{});
    EXPECT_EQ(clerk.fill("Nombre ::", "VEN").key("F5").column(0), (Row{"7", "12"}));

    // The addition goes to premises 3, and the prompt switches to it. Its sector 3 stays hidden by
    // the filter from 5, and the caller gets the new premises back along with the sector.
    clerk.key("F6").type("150\t").expect_error("No existe Local.").fill("Local", "3").type("\t12\t\n");
    EXPECT_EQ(clerk.column(0), Row{"12"});
    clerk.confirm();
    EXPECT_EQ(std::pair(premises, chosen), std::pair(3, 12));
}

// A premises is named after its branch, but only a branch that is a premises is a premises.
TEST_F(Premises, APremisesCodeIsNamedOnlyWhenItIsAPremises) {
    clerk.db.insert(empres, {.cod_empres = 1});
    for (const char* program : {"tsectlo", "tsecsl", "tpltra"}) {
        SCOPED_TRACE(program);
        clerk.launch(program);
        // In this form the code, name and a further field come before Local.
        if (Text{program} == "tpltra") clerk.type("1\tplanilla\t1\t");
        clerk.fill("Local", "2").tab().expect_error("No existe Local.");
        EXPECT_FALSE(clerk.sees("SALTO"));
        clerk.fill("Local", "3").tab();
        EXPECT_TRUE(clerk.sees("RIVERA"));
        clerk.esc();
        // Leaving may raise a question, so it is answered only when a box is open; otherwise the
        // next program would start behind it.
        if (clerk.box()) clerk.yes();
    }
}

TEST_F(Premises, TheSectionPromptFiltersEverySectorAndAddsOnlyAllowedPairs) {
    clerk.db.insert_all(sekzls, {{3, 3, 4}, {3, 7, 1}, {3, 7, 2}, {3, 12, 1}, {3, 12, 4}, {4, 12, 4}});
    int chosen_sector = 0, chosen_section = 0;
    clerk.run([&] { wselss(clerk.ws, 3, chosen_sector, chosen_section); });
    // The section limit applies within each sector, not just in the first one: 12 with 1 is left
    // out although 12 is above 7. The row of premises 4 does not appear either.
    clerk.fill("Sector  >=", "7").type("\t2\t");
    EXPECT_EQ(clerk.rows(), (Rows{{"7", "2", "REPARTO"}, {"12", "4", "TALLER"}}));
    EXPECT_FALSE(clerk.can_press("Agregar"));

    // F6 works although the button is disabled. A pair needs its sector in secloc and its section
    // in seksec, checked in that order; the sekzls row that sector 3 already has does not replace
    // them.
    clerk.key("F6").type("3\t3\t").expect_error("No existe Sector en Local.");
    clerk.db.insert(secloc, {3, 3});
    clerk.type("\t2\t").expect_error("No existe Sección en Sector.");
    clerk.db.insert(seksec, {3, 2});
    clerk.type("\t\n").confirm();
    EXPECT_EQ(std::pair(chosen_sector, chosen_section), std::pair(3, 2));
}

}  // namespace
}  // namespace qev
