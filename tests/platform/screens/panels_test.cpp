// The list, prompt and parameter frames, and what every screen shares.
#include <algorithm>
#include <array>
#include <gmock/gmock.h>
#include <sys/stat.h>

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileDialog>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QScopeGuard>
#include <QTimer>
#include <QToolButton>
#include <QTreeView>

#include "platform/core/services.h"
#include "platform/screens/desktop.h"
#include "platform/screens/help.h"
#include "platform/screens/icons.h"
#include "platform/screens/list_panel.h"
#include "platform/screens/parameter_panel.h"
#include "programs/company.h"
#include "schema/company.h"
#include "schema/users.h"
#include "support/screen_words.h"
#include "support/scripted_ui.h"
#include "support/test_folder.h"

namespace qev {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;
using testing::Not;

// A list of `count` events; its options and buttons note the row that they ran on in `seen`.
void open_list(Clerk& clerk, Row& seen, int count, bool keeping_row_reads_only_to_it = false) {
    // The number is padded to five characters, enough for the 10,005 rows of the largest list
    // here, so that the events sort as text in the order of their numbers: without it "10" would
    // come before "2". Odd rows hold IMPAR and even ones PAR, so a filter of IMP keeps the odd
    // rows, while PAR is found in both.
    std::vector<Audito> rows;
    for (int n = 1; n <= count; ++n) {
        rows.push_back({.audihora = padded_left(Text::number(n), 5), .auditexto = n % 2 ? "IMPAR" : "PAR"});
    }
    clerk.db.insert_all(audito, rows);
    // The list goes on running after this function has returned to the test, so the flag, which is
    // a parameter, is captured by copy. The clerk and `seen` are the caller's own and are reached
    // by reference.
    clerk.run([&clerk, &seen, keeping_row_reads_only_to_it] {
        Text filter;
        ListPanel<Audito> list{clerk.ws, {.id = "W", .caption = "Trabajar con Eventos", .header = Header::login}};
        list.field(filter, "Texto ::", text(10)).capitals();
        // This runs again at each load and takes the filter as it stands then, which is how a
        // changed filter reaches the rows.
        list.rows([&] { return clerk.db.walk(audito).where(&Audito::auditexto, Is::containing, filter); });
        list.option_column();
        list.column("Número", number(5), [](const Audito& row) { return row.audihora.toInt(); });
        list.column(&Audito::auditexto, "Texto");
        // The row is asked for when an option or button runs, not when it is set up, and the
        // padding is trimmed off, so the tests compare with "1" rather than with a padded number.
        const auto note = [&] { seen.push_back(list.current().audihora.trimmed()); };
        list.option('1', note);
        // A refusal in the middle of a run of codes, for the test that the codes after it are
        // still served.
        list.option('2', [] { refuse("No autorizado"); });
        list.unknown_option_says("Opción Desconocida");
        // Hidden, so it can be reached by its key F6 alone. The reload that follows it keeps the
        // current row, which the tests of the reload count on.
        list.on(command::add, note).hidden().then(Reload::keeping_row);
        list.on(command::edit, note);
        // The fourth column of the grid: the codes are column 0, the number 1, the text 2 and the
        // user 3. The tests click cells by these indexes.
        list.on_click(list.column(&Audito::usuacod, "Usuario"), [&] { seen.push_back("clic"); });
        list.on({.name = "Imagen", .bar = Bar::top, .face = "Imagen"}, note);
        if (keeping_row_reads_only_to_it) list.keeping_row_reads_only_to_it();
        list.run();
    });
}

// Opens the shared list for a test, which then drives it through `clerk` and reads in `seen` which
// rows its handlers ran on.
class List : public testing::Test {
protected:
    void open(int count) { open_list(clerk, seen, count); }

    // Declared before the clerk, and so destroyed after it: the handlers of a list still open
    // refer to it.
    Row seen;
    Clerk clerk;
};

TEST_F(List, LoadsAScreenfulAtATimeUpToTheLimit) {
    // Six rows more than the limit leaves room for, less one: with 9999 rows allowed, the last
    // index is 9998, and Ctrl+End stops there with the error instead of reaching row 10,005.
    open(10'005);
    const std::size_t first_load = clerk.rows().size();
    EXPECT_LT(first_load, 20u);
    // Rows are read as the clerk moves down, so a page further on the grid holds more than at
    // first.
    EXPECT_GT(clerk.key("PgDown").rows().size(), first_load);
    clerk.key("Ctrl+End").expect_error("Numero de lineas excedio el limite de 9999");
    EXPECT_EQ(clerk.current_row(), 9998);
    // The error leaves the list in use: the keys after it still move through the rows read.
    EXPECT_EQ(clerk.key("Down").key("Ctrl+Home").current_row(), 0);
}

// A header click sorts the rows read, so the count of a reload shows: a screenful from the top; keeping the row, as
// far as its place and a screenful more, or only to its place.
TEST(ListReload, ReadsAScreenfulOrAsFarAsTheKeptRowByItsRule) {
    struct Case {
        bool only_to_it;
        int row;
        std::size_t read;
    } const cases[] = {{false, 0, 15}, {false, 19, 34}, {true, 0, 14}, {true, 19, 20}, {true, 29, 30}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "only to it " << c.only_to_it << ", row " << c.row);
        Clerk clerk;
        Row seen;
        open_list(clerk, seen, 60, c.only_to_it);
        EXPECT_EQ(clerk.rows().size(), 14u);
        // The first click sorts upwards and the second downwards. The top is then 14 and not 60,
        // because the sort covers the rows read so far and reads no others.
        EXPECT_EQ(clerk.click_header("Número").click_header("Número").column(1).front(), "14");
        // F5 loads the list afresh, Down goes from the first row to the case's row, and F6 runs
        // the button that reloads keeping it. The count checked next is that of this last load.
        clerk.key("F5").key("Down", c.row).key("F6");
        EXPECT_EQ(clerk.rows().size(), c.read);
        EXPECT_EQ(clerk.current_row(), c.row);
    }
}

TEST_F(List, AButtonOfAWordIsAsWideAsTheWord) {
    open(1);
    clerk.press("Imagen");
    EXPECT_EQ(seen, Row{"1"});
    const auto buttons = clerk.active_window()->findChildren<QToolButton*>();
    // The button is found by the text on its face, so this also proves that the word is shown and
    // not just given as a name.
    const auto face = std::ranges::find(buttons, Text{"Imagen"}, &QToolButton::text);
    ASSERT_NE(face, buttons.end());
    // Strictly wider than the word in the button's own font, since the frame and margins need room
    // too.
    EXPECT_GT((*face)->width(), (*face)->fontMetrics().horizontalAdvance("Imagen"));
}

TEST_F(List, RunsTheCodesInTheOrderShownAndGoesOnAfterARefusal) {
    open(5);
    // Codes go on rows 1 to 4: "1", "2", "x" and "1". The two header clicks turn the list round,
    // so Enter meets row 4 first, then the unknown code on 3, the refusal on 2 and the "1" on 1.
    // That gives the errors in the order expected, and "4" before "1" in `seen`.
    clerk.type("1").key("Down").type("2").key("Down").type("x").key("Down").type("1");
    clerk.click_header("Número").click_header("Número").enter();
    clerk.expect_error("Opción Desconocida").expect_error("No autorizado");
    EXPECT_EQ(seen, (Row{"4", "1"}));
    // Every code is gone after the run, those that failed included, so a second Enter would not
    // repeat them.
    EXPECT_EQ(clerk.column(0), Row(5));
    // The list is loaded again after the options, which puts row 1 back on top in place of the
    // sorted order.
    EXPECT_EQ(clerk.column(1).front(), "1");
}

TEST_F(List, AChangedFilterTakesEffectInTheList) {
    open(4);
    clerk.back_tab().type("imp");
    // Typing alone reads nothing: all four rows stay until the field is left.
    EXPECT_EQ(clerk.rows().size(), 4u);
    EXPECT_EQ(clerk.tab().column(1), (Row{"1", "3"}));
    // The percent sign is looked for as itself and not as a wildcard. No event holds one, so the
    // list comes out empty and the status line says so.
    EXPECT_EQ(clerk.fill("Texto ::", "%").key("F5").status(), "No hay registros que cumplan la condicion");
    // The message must go once rows are found again, or it would stand over a full list.
    EXPECT_EQ(clerk.fill("Texto ::", "").tab().status(), "");
}

TEST(OneRowList, ServesTheCurrentRowAloneAndStepsOnAfterTheOptions) {
    Clerk clerk;
    clerk.db.insert_all(audito, {{.audihora = "1"}, {.audihora = "2"}, {.audihora = "3"}});
    Row seen;
    clerk.run([&] {
        Text filter;
        ListPanel<Audito> list{clerk.ws, {.id = "W", .caption = "Eventos"}};
        list.field(filter, "Hora >=", text(5));
        list.rows([&] { return clerk.db.walk(audito).where(&Audito::audihora, Is::at_least, filter); });
        list.option_column();
        list.column(&Audito::audihora, "Hora");
        list.option('1', [&] { seen.push_back(list.current().audihora); });
        list.serves_current_row_only();
        list.after_options([&] { seen.push_back("después " + list.current().audihora); });
        list.run();
    });
    // All three rows carry a code, but Up leaves the second as the current one, so Enter serves
    // that row alone and then calls the handler of `after_options` on it.
    clerk.type("1").key("Down").type("1").key("Down").type("1").key("Up").enter();
    EXPECT_EQ(seen, (Row{"2", "después 2"}));
    // The codes of the rows that were not served are cleared as well.
    EXPECT_EQ(clerk.column(0), Row(3));
    // No hour is "9" or later, so the list is empty. Enter still calls the handler, and
    // `current()` gives a row of blank fields, hence the text that ends after "después ".
    clerk.back_tab().type("9").tab().enter();
    EXPECT_EQ(seen.back(), "después ");
}

TEST(EmptyList, FillsTheFirstTimeItsFirstFilterIsLeftEvenUnchanged) {
    Clerk clerk;
    clerk.db.insert_all(audito, {{.audihora = "1"}, {.audihora = "2"}});
    int reads = 0;
    clerk.run([&] {
        Text from, words;
        ListPanel<Audito> list{clerk.ws, {.id = "W", .caption = "Eventos"}};
        list.field(from, "Hora >=", text(5));
        list.field(words, "Texto ::", text(10));
        list.rows([&] {
            // Counts the loads, so that the test can tell a list that was not read from one that
            // was read and found nothing.
            ++reads;
            return clerk.db.walk(audito).where(&Audito::audihora, Is::at_least, from);
        });
        list.column(&Audito::audihora, "Hora");
        list.opens_empty_until_first_filter_is_left();
        list.run();
    });
    EXPECT_TRUE(clerk.rows().empty());
    // Leaving the first filter as it was still loads the rows. After that an unchanged filter
    // loads nothing, so going back and leaving it again keeps the count at one.
    EXPECT_EQ(clerk.tab().focus(), "Texto ::");
    EXPECT_EQ(clerk.rows().size(), 2u);
    clerk.back_tab().tab();
    EXPECT_EQ(reads, 1);
}

TEST_F(List, AHeaderClickAfterAFilterChangeSortsTheNewRows) {
    open(4);
    // The filter has not been left by key when the header is clicked. The click must load the rows
    // for IMP before it sorts, or it would sort the four old ones. Rows 1 and 3 remain, and the
    // second click puts 3 on top.
    clerk.back_tab().type("imp").click_header("Número").click_header("Número");
    EXPECT_EQ(clerk.column(1), (Row{"3", "1"}));
    // The code goes on the row that the sort put on top, and runs on that one rather than on the
    // first in the order read.
    clerk.type("1").enter();
    EXPECT_EQ(seen, (Row{"3"}));
}

TEST_F(List, AClickOnACellOfOneColumnRunsItsHandlerOnItsRow) {
    open(4);
    // The first click falls on the user column and runs its handler. The second, on the text
    // column, runs nothing but makes row 1 current, so Down ends on row 2.
    clerk.click_cell(2, 3).click_cell(1, 2).key("Down");
    EXPECT_EQ(seen, (Row{"clic"}));
    EXPECT_EQ(clerk.current_row(), 2);
}

TEST_F(List, AListLeftEmptyGivesTheFocusToTheFilter) {
    open(4);
    clerk.fill("Texto ::", "%").key("F5");
    EXPECT_EQ(clerk.focus(), "Texto ::");
    // What is typed takes the place of the "%" already there. Added to it, it would make a filter
    // that finds nothing.
    EXPECT_EQ(clerk.type("imp\t").column(1), (Row{"1", "3"}));
}

// An empty grid shows no focus, so the clerk would not know where a key goes.
TEST(EmptyList, OpensWithTheFocusOnTheFilter) {
    Clerk clerk;
    Row seen;
    open_list(clerk, seen, 0);
    EXPECT_EQ(clerk.focus(), "Texto ::");
    EXPECT_EQ(clerk.type("par").value("Texto ::"), "PAR");
}

TEST_F(List, ButtonsAreReachedByKeyboardAndHiddenOnesKeepTheirKeys) {
    open(40);
    // F6 runs the hidden button on index 30, which is event 31, and the reload has to come back to
    // the same row.
    clerk.key("Down", 30).key("F6");
    EXPECT_EQ(clerk.current_row(), 30);
    // A hidden button is left out of the tab order, so Tab comes to Editar, and Enter there notes
    // event 31 a second time.
    EXPECT_EQ(clerk.tab(2).focus(), "Editar");
    clerk.enter();
    EXPECT_EQ(seen, (Row{"31", "31"}));
    EXPECT_EQ(clerk.value("band Usuario"), "SUPERVISOR");
    EXPECT_EQ(clerk.key("F2").value("panel id"), "W");
}

// A fault of the program is told in Spanish, and what the library said of it goes to whoever looks after the machine.
TEST(Attempt, TellsAnInternalErrorInSpanishAndKeepsItsOwnWordsForTheAdministrator) {
    ScriptedUi ui;
    // The box is announced before the call, because it comes up while `attempt` is still at work.
    ui.expect_box(
        "Error interno del programa: la operación no se realizó. El detalle quedó en la salida de errores del "
        "programa, para el administrador.");
    testing::internal::CaptureStderr();
    // `attempt` catches the exception and answers false, so the caller can tell that the operation
    // was not done.
    EXPECT_FALSE(attempt(ui, [] { throw std::out_of_range{"vector::_M_range_check: __n (which is 3)"}; }));
    EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr("vector::_M_range_check: __n (which is 3)"));
}

TEST(HeaderBand, NamesItsFieldsInTheirTooltipsWithTheProgramNamedAsTheScreenSays) {
    for (const bool as_a_word : {false, true}) {
        Clerk clerk;
        clerk.run([&] {
            ListPanel<Audito> list{
                clerk.ws, {.id = "W", .caption = "Eventos", .header = Header::login, .qev_as_a_word = as_a_word}};
            list.rows([&] { return clerk.db.walk(audito); });
            list.column(&Audito::audihora, "Hora");
            list.run();
        });
        for (const char* tooltip :
             {"Nombre de la Empresa", as_a_word ? "Nombre de Usuario para Qev" : "Nombre de Usuario para QEV",
              "Nombre de la Estación de Trabajo", "Sucursal Activa", "Fecha del Puesto"}) {
            EXPECT_TRUE(clerk.sees(tooltip)) << tooltip;
        }
        // The other spelling must be absent too, or a tooltip that ignored the option would pass
        // in one of the two rounds.
        EXPECT_FALSE(clerk.sees(as_a_word ? "Nombre de Usuario para QEV" : "Nombre de Usuario para Qev"));
    }
}

TEST(Prompt, ReturnsTheRowChosenOrLeavesTheKey) {
    // A value that neither branch has, so that a key left alone can be told from one that was
    // chosen.
    int branch = 7;
    Clerk clerk;
    clerk.db.insert_all(sucu, {{1, "CENTRO"}, {2, "SALTO"}});
    const auto prompt = [&] { wselsucu(clerk.ws, branch); };
    clerk.run(prompt).key("Down").esc();
    EXPECT_EQ(branch, 7);
    clerk.run(prompt).double_click_row(0);
    EXPECT_EQ(branch, 1);
    clerk.run(prompt).fill("Nombre : :", "sal").confirm();
    EXPECT_EQ(branch, 2);
    // The first click reloads the list, so the second would choose a row that was not the one clicked.
    clerk.run(prompt).fill("Nombre : :", "t").double_click_row(1).esc();
    EXPECT_EQ(branch, 2);
    clerk.run(prompt).fill("Código >=", "3").tab(2).enter();
    // No branch has a code of 3 or more, so the choice is made on an empty list, and the key
    // becomes 0 rather than keeping its 2.
    EXPECT_EQ(branch, 0);
}

// A parameter panel with one of each kind of field, opened before each test. Its fields are bound
// to the members, so a test reads there what the clerk typed, and `runs` takes one entry for each
// output given, in order.
class Panel : public testing::Test {
protected:
    Panel() {
        clerk.run([this] {
            ParameterPanel panel{clerk.ws, {.id = "W", .caption = "Diario"}};
            panel.period(from, to);
            // The two ends of the range share one caption, and F4 on them opens `wselsucu`.
            panel.range(first_branch, last_branch, "Sucursal", &Sucu::sucucod, wselsucu);
            panel.field(amount, "Importe", number(8, 2)).mask("99,999.99");
            panel.check_box(detail, "Detalle");
            panel.choice(currency, "Moneda", {{"N", "Nacional"}, {"D", "Dólares"}});
            // The order of the dates is checked when the panel is confirmed, not while they are
            // typed, since the clerk must be able to fill them one at a time.
            panel.check_order(from, to, "Verificar Período");
            panel.prints([this](Output output) { runs.push_back(output == Output::screen ? "SCR" : "PRN"); });
            panel.exports([this](const Text& file, const Text& format) { runs.push_back(file + ' ' + format); });
            panel.run();
        });
    }

    Date from, to;
    int first_branch = 1, last_branch = 999;
    Decimal amount;
    // "X" is neither of the two choices offered, which lets a test see what the panel does with a
    // value outside its list.
    Text detail = "N", currency = "X";
    Row runs;
    // Declared last, and so destroyed first, while the members that the panel is bound to still
    // exist.
    Clerk clerk;
};

TEST_F(Panel, ChecksAndThenDispatchesByOutput) {
    // The period runs from 2 January to 1 January 2026, so its end comes before its start and
    // confirming is refused. The dates are typed once without separators and once with short
    // parts.
    clerk.type("020126\t1/1/26").confirm().expect_error("Verificar Período");
    // From the end of the period, five tabs pass the two branches, the amount, the detail and the
    // currency, and the sixth, past the last field, gives the preview. The printer and Excel
    // follow, the latter with no file name and the format MSE.
    clerk.fill("-", "31122026").tab(6).press("Impresora").menu("Excel");
    // The first call finds no format, sets CSV and names a file. The second finds the CSV that the
    // panel kept from the first and gives no file, so nothing is exported: two presses of Archivo
    // leave a single "a.csv CSV" in `runs`.
    clerk.stand_in(wexpxls, [](Workstation&, Text& file, Text& format) {
        file = std::exchange(format, "CSV").isEmpty() ? "a.csv" : "";
    });
    clerk.press("Archivo").press("Archivo");
    EXPECT_EQ(runs, (Row{"SCR", "PRN", " MSE", "a.csv CSV"}));
    EXPECT_EQ(to, day("31/12/2026"));
    // After an output the panel is ready for another, with the keyboard back on its first field.
    EXPECT_EQ(clerk.focus(), "Período");
    EXPECT_EQ(clerk.menu_entries("Acciones"),
              (Row{"Refrescar", "Panel Id On/Off", "Pantalla", "Impresora", "Archivo", "Excel", "Elegir"}));
}

// Tab past the last field gives the preview; the other outputs are a Shift+Tab away, and the key line says so.
TEST_F(Panel, ReachesEveryOutputFromTheKeyboard) {
    EXPECT_TRUE(clerk.sees("Enter o Tab: campo siguiente; tras el último: Pantalla   ·   Mayús+Tab: los botones"));
    EXPECT_TRUE(clerk.sees("Alt+A: Acciones   ·   F4: busca   ·   Esc: sale"));
    clerk.stand_in(wexpxls, [](Workstation&, Text& file, Text& format) { file = "a.csv", format = "CSV"; });
    // Shift+Tab from the first field goes round to the buttons, and reaches them from the last to
    // the first.
    for (const char* button : {"Excel", "Archivo", "Impresora"}) {
        clerk.back_tab();
        EXPECT_EQ(clerk.focus(), button);
    }
    // It starts on Impresora, where the loop stopped: Space presses it, and each Tab moves on to
    // the next button, Archivo and then Excel, which Enter presses.
    clerk.key("Space").tab().enter().tab().enter();
    EXPECT_EQ(runs, (Row{"PRN", "a.csv CSV", " MSE"}));
    // Three tabs from the amount pass the detail and the currency and then leave the last field,
    // which gives the preview.
    clerk.click("Importe").tab(3);
    EXPECT_EQ(runs.back(), "SCR");
}

// In a memo Enter adds a line, and Tab goes on: past the only field, to the preview. The key line says so.
TEST(MemoPanel, EnterAddsALineAndTabGivesThePreview) {
    Clerk clerk;
    Text statement;
    Row runs;
    clerk.run([&] {
        ParameterPanel panel{clerk.ws, {.id = "W", .caption = "Consulta"}};
        // The memo is the first field and also the last, so one Tab out of it is enough to run the
        // output.
        panel.field(statement, "Sentencia", long_text()).memo(4);
        panel.prints([&](Output) { runs.push_back(statement); });
        panel.run();
    });
    EXPECT_TRUE(clerk.sees("Enter: línea nueva; Tab: Pantalla   ·   Mayús+Tab: los botones"));
    clerk.type("SELECT 1").enter().type("AS uno");
    // Enter, which elsewhere moves to the next field, has run nothing here, and its line break
    // turns up in the text printed below.
    EXPECT_EQ(runs, Row{});
    clerk.tab();
    EXPECT_EQ(runs, Row{"SELECT 1\nAS uno"});
}

// A click opens a list of choices; Tab there takes the choice shown and goes on, as it does with the list closed.
TEST_F(Panel, TabLeavesAListOfChoicesOpenedByAClick) {
    // Currency is the last field, so the Tab that takes the choice also gives the preview and
    // returns to the first field.
    clerk.click("Moneda").key("Up").tab();
    EXPECT_EQ(runs, Row{"SCR"});
    EXPECT_EQ((Row{currency, clerk.focus()}), (Row{"D", "Período"}));
    // Up goes from D to N this time, and Shift+Tab takes the choice just as Tab does, but moves
    // back to the check box.
    clerk.click("Moneda").key("Up").back_tab();
    EXPECT_EQ((Row{currency, clerk.focus()}), (Row{"N", "Detalle"}));
}

TEST_F(Panel, FieldsTakeOnlyWhatTheyCanHold) {
    // There is no 31 February. The date is refused when the field is left and again on confirming,
    // so insisting does not get it past the check.
    clerk.type("31022026\t").expect_error("Fecha no válida").confirm().expect_error("Fecha no válida");
    // The letter is dropped, the hyphens part day, month and year, and the year 30 is read as
    // 2030: "1a5-3-30" becomes 15/03/2030.
    EXPECT_EQ(clerk.fill("Período", "1a5-3-30").tab().value("Período"), "15/03/2030");

    // The "x" is dropped and the mask has room for five digits before the point, so 12345 stays
    // and 678 goes. The comma is taken as the decimal point, and of 567 two digits fit, cut and
    // not rounded: 12,345.56.
    EXPECT_EQ(clerk.fill("Importe", "1x2345678,567").tab().value("Importe"), "12,345.56");
    EXPECT_EQ(amount, 12345.56_d);
    // The Tab above moved to the check box, so Space ticks that and leaves the currency alone. The
    // currency shows its "X" as it is, though the list does not offer it. The tick is the "S" of
    // the "SD" below.
    EXPECT_EQ(clerk.key("Space").value("Moneda"), "X");
    clerk.choose("Moneda", "Dólares");
    EXPECT_EQ(detail + currency, "SD");

    // No branch exists in this test. Leaving the prompt with Esc is expected to show 0, not the 1
    // that the fixture sets, with the keyboard still on the field that opened it.
    clerk.click("Sucursal").key("F4").esc();
    EXPECT_EQ((Row{clerk.value("Sucursal"), clerk.focus()}), (Row{"0", "Sucursal"}));
}

TEST_F(Panel, PopupsFillTheField) {
    // The date is empty, and Right moves the calendar one day on from where it opens before Enter
    // takes the day.
    clerk.key("Alt+Down").key("Right").enter();
    EXPECT_EQ(from, day("17/03/2026"));
    // The calculator starts from the field's own 100, and its result is brought to the field's two
    // decimals, 33.33.
    clerk.fill("Importe", "100").key("Alt+Down").type("/3\n");
    EXPECT_EQ(clerk.value("Importe"), "33.33");
    // 33.33 times 999,999,999 is over 33 thousand million, far beyond the 99,999.99 of the mask,
    // so the result is refused and the field keeps what it had.
    clerk.key("Alt+Down").type("*999999999=").expect_error("El resultado no cabe en el campo");
    EXPECT_EQ(clerk.value("Importe"), "33.33");
}

TEST_F(Panel, HelpOpensOverTheScreen) {
    EXPECT_EQ(clerk.key("F1").caption(), "Ayuda");
    EXPECT_EQ(clerk.esc().caption(), "Diario");
}

// A company may keep a help of its own in its folder. A pipe in its place kept F1 waiting for ever.
TEST(Help, ReadsTheCompanysOwnFileAsAnyFileFromOutside) {
    const TestFolder folder{TestFolder::Tables::none};
    // One heading may name several topics, here 7 and 8, and a topic runs up to the next "@". The
    // two topics end their lines differently on purpose: both must come out with a plain line
    // feed.
    folder.write("APPHLP.HLP", "@7 8\r\nPropia\r\n@9\nOtra\n");
    const Settings settings{folder.path()};
    EXPECT_EQ(help_text(settings, {7}), "Propia\n");
    EXPECT_EQ(help_text(settings, {9}), "Otra\n");
    const Text path = folder.path_of("APPHLP.HLP");
    // The file has to go first, as `mkfifo` fails on a name already taken.
    QFile::remove(path);
    ASSERT_EQ(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    // Opening a pipe to read waits until somebody opens it to write, and here nobody does. So the
    // kind of file must be known before it is opened, and a mistake there would show as a test
    // that hangs rather than one that fails.
    EXPECT_EQ(help_text(settings, {7}), "El archivo de ayuda " + path +
                                            " no es un archivo común, sino una carpeta, una tubería o un dispositivo: "
                                            "no se lee.");
}

TEST(Screens, AModelessScreenStaysUsableAndIsOpenedOnce) {
    int ticks = 0;
    Clerk clerk;
    const auto modeless = [&] {
        auto screen = std::make_unique<Screen>(clerk.ws, ScreenOptions{.id = "A", .caption = "Suelta"});
        // The screen itself owns this variable. A local one would be gone once the function
        // returned, while the modeless screen stays open.
        screen->field(screen->variable<Text>(), "Nota", text(10));
        screen->every(5s, [&] { ++ticks; });
        // Ownership goes along with the screen. On the second run the one already open stays and
        // the new one is not shown.
        Screen::show_modeless(std::move(screen));
    };
    // Eleven seconds hold two ticks of five, at 5 and at 10. A second screen with a timer of its
    // own would have made it four.
    clerk.run(modeless).type("uno").run(modeless).wait(11s);
    EXPECT_EQ(ticks, 2);
    // The timer rests while another program is open over the screen, so this second wait adds no
    // ticks. Ctrl+F6 still reaches the screen, and its "uno" shows that it is the first one and
    // was not built anew.
    EXPECT_EQ(clerk.launch("wselsucu").wait(11s).key("Ctrl+F6").value("Nota"), "uno");
    EXPECT_EQ(ticks, 2);
    EXPECT_EQ(clerk.esc().caption(), "Seleccionar Sucursal");
}

// A screen's closing leaves the status line blank, but a run left with Esc and a yes still says so beyond the screen
// that it closed, modal or not. A no says nothing, and a screen that the run left open goes blank as it closes later.
TEST(Screens, ARunLeftWithEscAndAYesSaysSoBeyondTheScreenThatItClosed) {
    struct Case {
        bool modeless;
        Text answer;
        bool closes;
        Text said;
    };
    const Text left = "Programa cancelado por el usuario";
    const std::vector<Case> cases{
        {false, "Sí", true, left},
        {true, "Sí", true, left},
        {false, "No", true, ""},
        {false, "Sí", false, left},
    };
    // One clerk serves every case, so a case must not leave its screen open for the next.
    Clerk clerk;
    for (const auto& [modeless, answer, closes, said] : cases) {
        SCOPED_TRACE(Text{"%1, %2, %3"}
                         .arg(modeless ? "modeless" : "modal", answer, closes ? "closes" : "stays open")
                         .toStdString());
        clerk.run([&clerk, modeless, closes] {
            auto screen = std::make_unique<Screen>(clerk.ws, ScreenOptions{.id = "A", .caption = "Corrida"});
            // The reference is taken from the object itself, since the pointer is moved away
            // below. The move hands over the pointer and leaves the screen where it is in memory.
            screen->on(command::confirm, [&clerk, closes, &shown = *screen] {
                // A message to be seen going: with a "No", an empty status line afterwards proves
                // that the closing blanked it.
                clerk.ws.ui.show_status_message("Corriendo");
                bool cancelled = false;
                clerk.ws.ui.check_user_cancel(cancelled);
                if (closes) shown.close();
            });
            if (modeless) return Screen::show_modeless(std::move(screen));
            screen->run();
        });
        // Answers that Esc was pressed on the first poll and not on later ones, so the question
        // comes up once. The flag lives inside the handler, which is why the lambda is mutable.
        clerk.ui.on_escape_poll = [pressed = false]() mutable { return !std::exchange(pressed, true); };
        clerk.confirm().expect_question("Cancela el programa (S/N)?").answer(answer);
        EXPECT_EQ(clerk.caption(), closes ? "" : "Corrida");
        EXPECT_EQ(clerk.status(), said);
        // The run left this screen open. Esc closes it now, and this ordinary closing does blank
        // the line.
        if (!closes) {
            EXPECT_EQ(clerk.esc().status(), "");
        }
    }
}

TEST(Screens, TheFocusLeavesAFieldThatItsPromptDisables) {
    Text kind = "A", code;
    Clerk clerk;
    clerk.run([&] {
        Screen screen{clerk.ws, {.id = "A", .caption = "Carpeta"}};
        screen.field(kind, "Tipo", text(1));
        // The prompt clears the very value that its own field depends on, so the field is disabled
        // while it holds the keyboard. The focus must then move to a field that can still take it.
        screen.field(code, "Nro.", text(3)).enabled_if([&] { return !kind.isEmpty(); }).prompt([&] { kind.clear(); });
        screen.on(command::choose, [&] { screen.run_prompt(); });
        screen.run();
    });
    EXPECT_EQ(clerk.tab().key("F4").focus(), "Tipo");
}

TEST(Screens, ACheckBoxWritesItsOwnTwoValues) {
    Text fixed = "V";
    Clerk clerk;
    clerk.run([&] {
        Screen screen{clerk.ws, {.id = "A", .caption = "Feriado"}};
        // The first value is the ticked one. "V" therefore shows as "N", and a click turns the
        // variable to "F" and the display to "S", so the stored letters and the ones shown are
        // independent.
        screen.field(fixed, "Fijo", text(1)).check_box("F", "V");
        screen.run();
    });
    EXPECT_EQ(clerk.value("Fijo"), "N");
    clerk.click("Fijo");
    EXPECT_EQ((Row{fixed, clerk.value("Fijo")}), (Row{"F", "S"}));
    clerk.click("Fijo");
    EXPECT_EQ(fixed, "V");
}

TEST(Screens, ConditionsShowFieldsAndEnableButtonsAfterEveryEvent) {
    Text kind = "A", note = "guardada";
    int runs = 0;
    Clerk clerk;
    clerk.run([&] {
        ParameterPanel panel{clerk.ws, {.id = "A", .caption = "Informe"}};
        panel.choice(kind, "Tipo", {{"A", "Anual"}, {"M", "Mensual"}});
        panel.field(note, "Nota", text(10)).shown_if([&] { return kind == "M"; });
        panel.on(command::print, [&] { ++runs; }).enabled_if([&] { return kind == "A"; });
        panel.run();
    });
    EXPECT_FALSE(clerk.sees("Nota"));
    EXPECT_TRUE(clerk.can_press("Imprimir"));
    clerk.choose("Tipo", "Mensual");
    EXPECT_TRUE(clerk.sees("Nota"));
    EXPECT_FALSE(clerk.can_press("Imprimir"));
    // F3 is the key of the print button, which works again now that the type is back to "A". The
    // note, hidden once more, has kept its text throughout.
    clerk.choose("Tipo", "Anual").key("F3");
    EXPECT_EQ((Row{note, Text::number(runs)}), (Row{"guardada", "1"}));
    EXPECT_FALSE(clerk.sees("Nota"));
}

// Fields that a condition shows make their window taller, rather than squeezing every line of it, and hidden again
// leave no gap.
TEST(Screens, AWindowFitsTheFieldsThatAConditionShows) {
    Text kind = "A";
    std::array<Text, 4> notes;
    Clerk clerk;
    clerk.run([&] {
        ParameterPanel panel{clerk.ws, {.id = "A", .caption = "Informe"}};
        panel.choice(kind, "Tipo", {{"A", "Anual"}, {"M", "Mensual"}});
        for (Text& note : notes) panel.field(note, "Nota", text(10)).shown_if([&] { return kind == "M"; });
        panel.run();
    });
    const int first_height = clerk.active_window()->height();
    clerk.choose("Tipo", "Mensual");
    const auto lines = clerk.active_window()->findChildren<QLineEdit*>();
    // The hidden notes exist as widgets too, so only the visible ones are counted. Without this
    // the check of heights below could pass with no field shown.
    ASSERT_EQ(std::ranges::count_if(lines, &QWidget::isVisible), std::ssize(notes));
    for (const QLineEdit* line : lines) EXPECT_GE(line->height(), line->sizeHint().height());
    EXPECT_EQ(clerk.choose("Tipo", "Anual").active_window()->height(), first_height);
}

// A report's panel of one date, whose field is to be typed over when the keyboard comes back to it.
void open_a_date(Clerk& clerk, Date& day) {
    // The panel stays open after this function returns, and its field is bound to the caller's
    // date, which must therefore outlive it.
    clerk.run([&] {
        ParameterPanel panel{clerk.ws, {.id = "A", .caption = "Informe"}};
        panel.field(day, "Fecha");
        panel.on(command::print, [] {});
        panel.run();
    });
}

// The keyboard goes to the menu bar, and comes back with nothing chosen: the field's text is still selected, so that
// what the clerk types replaces it rather than being refused at the end of a full mask.
TEST(Screens, AFieldLeftForTheMenuBarIsTypedOverOnItsReturn) {
    // A whole date, so the mask has no room left and a digit typed without a selection could not
    // enter.
    Date day = date_from_ymd(2026, 12, 29);
    Clerk clerk;
    open_a_date(clerk, day);
    QLineEdit* const field = clerk.active_window()->findChild<QLineEdit*>();
    ASSERT_TRUE(field);
    clerk.act([field] {
        // The two events are sent by hand, leaving and then returning, with the reason that Qt
        // gives when the menu bar takes the keyboard. `sendEvent` delivers each at once and does
        // not take ownership, so a local event will do.
        for (const QEvent::Type turn : {QEvent::FocusOut, QEvent::FocusIn}) {
            QFocusEvent menu_bar{turn, Qt::MenuBarFocusReason};
            QApplication::sendEvent(field, &menu_bar);
        }
    });
    EXPECT_EQ(clerk.type("01122026").value("Fecha"), "01/12/2026");
}

// So is a visit to the help.
TEST(Screens, AFieldLeftForTheHelpIsTypedOverOnItsReturn) {
    Date day = date_from_ymd(2026, 12, 29);
    int hours = 12;
    Clerk clerk;
    clerk.run([&] {
        ParameterPanel panel{clerk.ws, {.id = "A", .caption = "Informe"}};
        panel.field(day, "Fecha");
        // A second kind of field, without the mask of a date: if its "12" were not selected on
        // return, the "13" typed later would be added to it instead of replacing it.
        panel.field(hours, "Horas", number(3));
        panel.on(command::print, [] {});
        panel.run();
    });
    // As on a display, where the help takes the keyboard's focus from the field and gives it back.
    clerk.act([&] {
        QWidget& main = *clerk.active_window()->window();
        main.activateWindow();
        // Until a window is active Qt reports no focus widget, and the help would have no focus to
        // take. The assertion that follows makes sure of this starting point.
        QApplication::setActiveWindow(&main);
    });
    ASSERT_TRUE(qobject_cast<QLineEdit*>(QApplication::focusWidget()));
    clerk.key("F1");
    EXPECT_EQ(clerk.caption(), "Ayuda");
    EXPECT_FALSE(qobject_cast<QLineEdit*>(QApplication::focusWidget()));
    EXPECT_EQ(clerk.esc().type("01122026").value("Fecha"), "01/12/2026");
    EXPECT_EQ(clerk.tab().key("F1").esc().type("13").value("Horas"), "13");
}

// And so is a visit to a window of its own, such as the file dialog of the preview's Guardar PDF, while another
// window of the screens holds the keyboard: on the way back Qt drops the selection of every line without the focus.
TEST(Screens, AFieldLeftForAWindowOfItsOwnIsTypedOverOnItsReturn) {
    Date day = date_from_ymd(2026, 12, 29);
    Clerk clerk;
    open_a_date(clerk, day);
    EXPECT_EQ(clerk.key("F1").caption(), "Ayuda");
    // With the help still open, the application loses its active window and gets it back, which is
    // what a visit to a separate window looks like to the field underneath.
    clerk.act([&] {
        QWidget& main = *clerk.active_window()->window();
        QApplication::setActiveWindow(nullptr);
        QApplication::setActiveWindow(&main);
    });
    EXPECT_EQ(clerk.esc().type("01122026").value("Fecha"), "01/12/2026");
}

TEST(Screens, ClosingTheMainWindowClosesEachScreenWithItsQuestion) {
    Clerk clerk;
    clerk.run([&] {
        Screen screen{clerk.ws, {.id = "A", .caption = "Abajo"}};
        screen.may_close_if([&] { return clerk.ws.ui.ask_confirmation("¿Salir?"); });
        // Opens a program over the screen, so that closing the main window has two levels to go
        // through.
        screen.on(command::add, [&] { launch(clerk.ws, "wselsucu"); });
        screen.run();
    });
    // The upper program closes without a question, and the "No" stops the closing at the screen
    // below, which is left on top. The second attempt is answered with a yes and closes that one
    // too.
    EXPECT_EQ(clerk.key("F6").close_main_window().expect_question("¿Salir?").no().caption(), "Abajo");
    EXPECT_EQ(clerk.close_main_window().expect_question("¿Salir?").yes().caption(), "");
}

TEST(Screens, ClosingTheMainWindowWhileAProgramWorksIsHeardAsEsc) {
    Desktop desktop;
    desktop.set_working(true);
    EXPECT_FALSE(desktop.read_and_take_escape(EscapeTyped::for_what_is_under_way));
    // While a program is at work the request to close is kept as an Esc, for the program to find
    // at its next poll. The poll before it shows that none was waiting, and the one after it that
    // an Esc is taken once.
    desktop.main_window().close();
    EXPECT_TRUE(desktop.read_and_take_escape(EscapeTyped::for_what_is_under_way));
    EXPECT_FALSE(desktop.read_and_take_escape(EscapeTyped::for_what_is_under_way));
}

TEST(Screens, EveryPictureHasARealIcon) {
    // An empty table would let the loop below pass without checking anything.
    ASSERT_FALSE(icon_names().empty());
    for (const auto& [picture, icon] : icon_names())
        EXPECT_FALSE(icon_for(picture).pixmap(22).isNull()) << picture.toStdString();
}

// Every word that the file dialog shows, read while it waits for the user, who then gives up.
TEST(FileDialog, SpeaksOfArchivosAsTheProgramDoes) {
    Clerk clerk;
    QStringList words;
    // `choose_file` does not return until its dialog closes, so the reading is queued beforehand
    // and runs inside the dialog's own event loop. The `reject` at its end is what lets the call
    // return.
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_TRUE(dialog);
        words << dialog->labelText(QFileDialog::FileName) << dialog->labelText(QFileDialog::FileType);
        for (const QWidget* widget : dialog->findChildren<QWidget*>()) {
            words << widget->toolTip();
            if (const auto* label = qobject_cast<const QLabel*>(widget)) words << label->text();
            if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) words << button->text();
        }
        dialog->reject();
    });
    Desktop& desktop = clerk.ws.ui.desktop();
    const FileRequest request{.purpose = FileRequest::Purpose::save, .caption = "Exportar", .filter = "Excel (*.xlsx)"};
    // The qualified name calls the version of `Desktop` itself, even where the object's class
    // overrides it, so the real dialog opens. Giving up yields an empty name.
    EXPECT_EQ(desktop.Desktop::choose_file(request), "");
    // Joined and put in lower case, so that one search covers every text, whether or not the word
    // begins with a capital.
    const std::string all = words.join('|').toLower().toStdString();
    EXPECT_THAT(all, HasSubstr("nombre de archivo"));
    EXPECT_THAT(all, Not(HasSubstr("fichero")));
}

// Each file's last change, in the program's file dialog and in the toolkit's own that its print dialog opens, is
// written as the program writes a date and a time, whatever locale the environment names.
TEST(FileDialog, WritesAFilesLastChangeAsTheProgramWritesDates) {
    Clerk clerk;
    QFile file{clerk.folder.path_of("diario.pdf")};
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The time is set through the open file, which is why it is closed only afterwards. The 33
    // seconds are there to be left out, and the hour past noon tells a 24-hour clock from a
    // 12-hour one.
    ASSERT_TRUE(file.setFileTime(QDateTime{QDate{2027, 1, 1}, QTime{14, 5, 33}}, QFileDevice::FileModificationTime));
    file.close();
    // The folder is read on a thread of the dialog's.
    const auto last_change_shown = [](const QFileDialog& dialog) {
        const auto* const details = dialog.findChild<QTreeView*>("treeView");
        if (!details) return Text{"no list of details"};
        const QAbstractItemModel& shown = *details->model();
        // Events have to be processed between looks, or the rows read on the other thread would
        // not reach the model. After ten seconds it gives up and returns words that then appear in
        // the failed comparison.
        for (QDeadlineTimer patience{10'000}; !patience.hasExpired(); QApplication::processEvents()) {
            for (int row = 0; row < shown.rowCount(details->rootIndex()); ++row) {
                // In Qt's model of files, column 0 is the name and column 3 the last change.
                if (shown.index(row, 0, details->rootIndex()).data().toString() == "diario.pdf")
                    return shown.index(row, 3, details->rootIndex()).data().toString();
            }
        }
        return Text{"not listed"};
    };
    const Text working = QDir::currentPath();
    // The request names no folder, so the process's current one is set to the folder that holds
    // the file. The guard restores it however the test ends, as later tests share the process.
    ASSERT_TRUE(QDir::setCurrent(clerk.folder.path()));
    const auto returning = qScopeGuard([&] { QDir::setCurrent(working); });
    Text ours;
    QTimer::singleShot(0, [&] {
        auto* const dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_TRUE(dialog);
        ours = last_change_shown(*dialog);
        dialog->reject();
    });
    clerk.ws.ui.desktop().Desktop::choose_file({.caption = "Abrir", .filter = "PDF (*.pdf)"});
    QFileDialog toolkits{nullptr, "Imprimir en un archivo", clerk.folder.path()};
    // A native dialog would belong to the platform and have no Qt list of details to read.
    toolkits.setOption(QFileDialog::DontUseNativeDialog);
    toolkits.show();
    EXPECT_EQ(ours, "01/01/2027 14:05");
    EXPECT_EQ(last_change_shown(toolkits), "01/01/2027 14:05");
}

}  // namespace
}  // namespace qev
