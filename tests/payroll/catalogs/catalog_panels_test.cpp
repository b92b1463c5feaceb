// The six catalog lists: what each option and button calls, with which argument, and how the list is read again.
#include "platform/core/services.h"
#include "programs/insurers.h"
#include "programs/premises.h"
#include "programs/work_catalogs.h"
#include "schema/company.h"
#include "schema/insurers.h"
#include "schema/premises.h"
#include "schema/work_catalogs.h"
#include "support/recorder.h"
#include "support/screen_words.h"

namespace qev {
namespace {

// How the list stands after the action, with a row added to its table meanwhile.
enum class Then { from_top, keeping_row, unchanged };

// One line of the table below: what the user does on which panel, the calls expected as one text,
// and the state of the list afterwards.
struct Act {
    const char* panel;
    const char* does;  // an option typed on the second row, or a button or key
    const char* calls;
    Then then;
    // Stays null where the action ends without a message; the test then expects none.
    const char* error = nullptr;
};

// Three rows, 10, 20 and 30, under each list.
void three_rows(Database& db) {
    // The same codes and names go into every table, so one set of expectations fits each panel.
    // Premises have no name of their own here and get it through the branch of the same code.
    for (const auto& [code, name] : {std::pair{10, "DIEZ"}, {20, "VEINTE"}, {30, "TREINTA"}}) {
        db.insert(cargos, {code, name});
        db.insert(sucu, {code, name});
        db.insert(locale, {.cod_local = code});
        db.insert(horari, {code, name});
        db.insert(platra, {code, name});
        db.insert(mutual, {code, name});
        db.insert(obras, {.obrcod = code, .obrnomin = name});
    }
}

// What another workstation adds while the list is open.
void a_row_below(Database& db) {
    // Code 5 sorts before the 10 that heads the open list. A list read again therefore begins with
    // 5, and one left alone still begins with 10.
    db.insert(cargos, {5, "CINCO"});
    db.insert(sucu, {5, "CINCO"});
    db.insert(locale, {.cod_local = 5});
    db.insert(horari, {5, "CINCO"});
    db.insert(platra, {5, "CINCO"});
    db.insert(mutual, {5, "CINCO"});
    db.insert(obras, {.obrcod = 5, .obrnomin = "CINCO"});
}

// Every program that a list opens notes its call; asked where to print, the user chooses the printer.
void record_the_lists_calls(Clerk& clerk, Recorder& recorder) {
    // A recorded program does nothing but note its name and arguments, as in "tcargos,20", so the
    // panel gets control back at once and only its own behaviour is seen.
    recorder.record(tcargos, tcartar, wlcargos, tlocale, wtrasect, wsueimp, thorari, rphorari, rhorario, tpltra,
                    wtrapept, wplatra, tmutual, wlmutual, tobras, whotrxdi, wcohoob, wrobras);
    // The answer goes back through the last argument, which is why the expected calls of rphorari
    // end in PRN.
    clerk.stand_in(wmedio, [](Workstation&, const Text&, const Text&, Text& medium) { medium = "PRN"; });
}

// In the calls, 20 is the code of the second row and 0 stands where a new record is to be made.
// The panels differ in small ways that the table pins down: wtramut ignores an unknown option
// where the others report it and read again, F3 reads the list again only in wtraptra, and in
// wtrahora option 2 reads again while the button with the same call does not.
const Act acts[] = {
    {"wtracar", "1", "tcargos,20", Then::from_top},
    {"wtracar", "2", "tcartar,20", Then::from_top},
    {"wtracar", "9", "", Then::from_top, "Verificar Opción"},
    {"wtracar", "F6", "tcargos,0", Then::from_top},
    {"wtracar", "Editar", "tcargos,20", Then::from_top},
    {"wtracar", "2 = Tareas", "tcartar,20", Then::from_top},
    {"wtracar", "F3", "wlcargos,0", Then::unchanged},

    {"wtraloca", "1", "tlocale,20", Then::from_top},
    {"wtraloca", "2", "wtrasect,20", Then::from_top},
    {"wtraloca", "3", "", Then::from_top, "Verificar Opción"},
    {"wtraloca", "F6", "tlocale,0", Then::from_top},
    {"wtraloca", "Editar", "tlocale,20", Then::from_top},
    {"wtraloca", "Visualizar", "wtrasect,20", Then::from_top},
    {"wtraloca", "F3", "wsueimp,20,20,0,0", Then::unchanged},

    {"wtrahora", "1", "thorari,20", Then::from_top},
    {"wtrahora", "2", "rphorari,20,PRN", Then::from_top},
    {"wtrahora", "3", "", Then::from_top, "Verificar Opción"},
    {"wtrahora", "F6", "thorari,0", Then::from_top},
    {"wtrahora", "1=Editar Horarios", "thorari,20", Then::from_top},
    {"wtrahora", "Reporte", "rphorari,20,PRN", Then::unchanged},
    {"wtrahora", "F3", "rhorario", Then::unchanged},

    {"wtraptra", "1", "tpltra,20", Then::from_top},
    {"wtraptra", "2", "wtrapept,20", Then::from_top},
    {"wtraptra", "3", "wplatra,20,VEINTE", Then::from_top},
    {"wtraptra", "4", "", Then::from_top, "Verificar Opción"},
    {"wtraptra", "F6", "tpltra,0", Then::from_top},
    {"wtraptra", "Editar", "tpltra,20", Then::from_top},
    {"wtraptra", "Personal", "wtrapept,20", Then::from_top},
    {"wtraptra", "F3", "wplatra,20,VEINTE", Then::from_top},

    {"wtramut", "1", "tmutual,20,UPD", Then::keeping_row},
    {"wtramut", "6", "tmutual,20,DLT", Then::keeping_row},
    {"wtramut", "2", "", Then::unchanged},
    {"wtramut", "9", "", Then::unchanged},
    {"wtramut", "F6", "tmutual,0,INS", Then::keeping_row},
    {"wtramut", "Editar", "tmutual,20,UPD", Then::keeping_row},
    {"wtramut", "Eliminar", "tmutual,20,DLT", Then::keeping_row},
    {"wtramut", "F3", "wlmutual,0", Then::unchanged},

    {"wtraobr", "1", "tobras,20", Then::from_top},
    {"wtraobr", "2", "", Then::from_top, "Verificar Opción"},
    {"wtraobr", "F6", "tobras,0", Then::from_top},
    {"wtraobr", "Editar", "tobras,20", Then::from_top},
    {"wtraobr", "Visualizar", "whotrxdi,0", Then::unchanged},
    {"wtraobr", "F4", "whotrxdi,0", Then::unchanged},
    {"wtraobr", "F3", "wcohoob,0", Then::unchanged},
    {"wtraobr", "Reporte Alfabético de Obras", "wrobras,0", Then::unchanged},
};

TEST(CatalogPanels, CallTheirProgramsAndReadTheirListsAgainEachInItsWay) {
    for (const Act& act : acts) {
        // Names the panel and the action in a failure, since all lines of the table share the same
        // checks.
        SCOPED_TRACE(Text{"%1 %2"}.arg(act.panel, act.does).toStdString());
        // A new clerk for each line keeps the added row, the noted calls and the open panel of one
        // action away from the next.
        Clerk clerk;
        Recorder recorder{clerk};
        record_the_lists_calls(clerk, recorder);
        three_rows(clerk.db);
        // The click puts the cursor in the option column of the second row: a typed option lands
        // there, and a button acts on the same row, code 20.
        clerk.launch(act.panel).click_cell(1, 0);
        // The row must arrive after the list was opened, or it would show even without a new
        // reading.
        a_row_below(clerk.db);

        clerk.act(act.does);
        if (act.error) clerk.expect_error(act.error);

        // Comparing the joined text also catches a second, unwanted call, and an empty text means
        // that nothing was called.
        EXPECT_EQ(QStringList(recorder.calls.begin(), recorder.calls.end()).join("; "), act.calls);
        const Row codes = clerk.column(1);
        const Text first = act.then == Then::unchanged ? "10" : "5";
        EXPECT_EQ(Text{codes.front()}.remove(u','), first);
        // What is kept is the position, not the record. With 5 added in front, row 1 of a list
        // read again is no longer code 20.
        EXPECT_EQ(clerk.current_row(), act.then == Then::from_top ? 0 : 1);
        // The option column ends up empty in every case, even after an option that was refused or
        // ignored, so nothing is left to run twice.
        EXPECT_EQ(clerk.column(0), Row(codes.size(), ""));
    }
}

TEST(CatalogPanels, TellCapitalsApartAndKeepLeadingBlanksOfTheNameFilter) {
    Clerk clerk;
    clerk.db.insert_all(cargos, {{1, "NORTE"}, {2, "ZONA NORTE"}, {3, "Zona Norte"}, {4, "SUR"}});
    // The filter is turned into capitals and loses its trailing blanks, so it looks for "NORTE".
    // The stored "Zona Norte" does not match, because the names are compared as they are stored.
    clerk.launch("wtracar").fill("Nombre ::", "norte   ").key("F5");
    EXPECT_EQ(clerk.column(2), (Row{"NORTE", "ZONA NORTE"}));
    // With its leading blank the filter looks for " NORTE", which needs something before the word:
    // "ZONA NORTE" has it, plain "NORTE" does not.
    clerk.fill("Nombre ::", " norte").key("F5");
    EXPECT_EQ(clerk.column(2), Row{"ZONA NORTE"});
    clerk.fill("Nombre ::", "").fill("Código >=", "2").key("F5");
    EXPECT_EQ(clerk.column(1), (Row{"2", "3", "4"}));
    // 9 lies beyond the last code, 4, so the list is empty and says so in the status line.
    clerk.fill("Código >=", "9").key("F5");
    EXPECT_EQ(clerk.status(), "No hay registros que cumplan la condicion");
    // What the list said is of the list: the form opened from it starts with a clear line.
    clerk.key("F6");
    EXPECT_EQ(clerk.status(), "");
    clerk.esc();
}

TEST(CatalogPanels, NamePremisesAfterTheirBranchesAndFilterByThatName) {
    Clerk clerk;
    clerk.db.insert_all(sucu, {{1, "CASA CENTRAL"}, {2, "SUCURSAL NORTE"}, {3, "Sucursal Norte"}});
    // Premises 4 has no branch of that number; it is listed all the same, with an empty name.
    clerk.db.insert_all(locale,
                        {{.cod_local = 1, .locaestado = "C"}, {.cod_local = 2}, {.cod_local = 3}, {.cod_local = 4}});
    clerk.launch("wtraloca");
    // The third name is shown in capitals although it is stored as "Sucursal Norte".
    EXPECT_EQ(
        clerk.rows(),
        (Rows{{"", "1", "CASA CENTRAL"}, {"", "2", "SUCURSAL NORTE"}, {"", "3", "SUCURSAL NORTE"}, {"", "4", ""}}));
    // The branch is renamed while the list is open; F5 has to fetch the new name to find premises
    // 1.
    clerk.db.update(sucu, {1, "CASA CENTRAL"}, {1, "CENTRAL NORTE"});
    clerk.fill("Nombre ::", "norte").key("F5");
    // Premises 3 looks the same on the screen as 2 but is left out, because the filter goes by the
    // stored name and not by the one shown.
    EXPECT_EQ(clerk.column(1), (Row{"1", "2"}));
}

}  // namespace
}  // namespace qev
