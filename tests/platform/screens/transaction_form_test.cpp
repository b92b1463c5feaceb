// The transaction form: a single record, and a record with two grids under it.
#include "platform/screens/transaction_form.h"

#include <QTableView>

#include "schema/accounting_preferences.h"
#include "schema/premises.h"
#include "schema/vat.h"
#include "support/screen_words.h"

namespace qev {
namespace {

// Drives transaction forms as a clerk at the keyboard would, and checks both what the screen shows
// and what the tables hold. A fixture or test fills the tables, then has the clerk run a program
// that declares a form's levels, keys, fields and rules and calls run(); the test types, clicks
// and answers boxes while that program stands open. A second station on the clerk's own folder
// plays another workstation, probing locks or changing rows between two steps. Steps build on one
// another: the row, lock and mode that one leaves are where the next begins.
constexpr auto discard = "Descarta modificaciones (S/N)";
constexpr auto held = "Registro  reservado por otro";

class RecordForm : public testing::Test {
protected:
    // Codes 3 and 4 are left free between stored rows, so a test can insert in the middle and see
    // that a move goes by key order: from 5, one step back lands on 2.
    RecordForm() { clerk.db.insert_all(sector, {{1, "UNO"}, {2, "DOS"}, {5, "CINCO"}}); }

    // A missing row reads as "(none)", which tells a deletion apart from a row stored with a blank
    // name.
    Text name_of(int code) { return clerk.db.find(sector, code).value_or(Sector{0, "(none)"}).des_sector; }
    // Asked from the other station, because the question is whether somebody else would be
    // refused. A lock won on a free row is a temporary that ends with the statement, so the probe
    // itself holds nothing against the clerk.
    bool is_locked(int code) { return !other.db.try_lock(sector, {code}); }
    // The empty braces make an optional without a value, so the form is built with level(). The
    // code is captured by copy because the program is still open after this function has returned.
    Clerk& open(int code = 0) {
        return clerk.run([this, code] { form(code, {}); });
    }
    // Any mode given here, even "", makes an optional that holds a value, so edit(1, "") builds
    // the form with record() and not with level().
    Clerk& edit(int code, const Text& mode) {
        return clerk.run([this, code, mode] { form(code, mode); });
    }
    void form(int code, const std::optional<Text>& mode) {
        TransactionForm form{clerk.ws, {.id = "T", .caption = "Sectores"}};
        auto& top = mode ? form.record(sector, *mode) : form.level(sector);
        // A code of zero leaves the key free to type; any other fixes it. Zero typed into a free
        // key is then refused by the lower bound of 1.
        top.key(&Sector::cod_sector, "Código").fixed_unless_zero(code).at_least(1, "Código fuera del rango");
        // The checks answer in the order they are chained. The counter stands before the required
        // check, so a confirmation with a blank name still counts once; the reserved name is
        // compared after the capitals, so a typed "no" is refused as "NO".
        top.field(&Sector::des_sector, "Nombre")
            .capitals()
            .rule([&] { ++name_checks; })
            .required("Falta el nombre")
            .rule([&] { require(top.row().des_sector != "NO", "Nombre reservado"); });
        top.refuse_deletion_while(seksec, {&Seksec::cod_sector}, " Sección ");
        // Stands in for a list to pick from: the choice is 5 whatever row is shown, so a test can
        // tell a selection from a plain move to the next row.
        top.select_with([&] { top.row().cod_sector = 5; });
        form.run();
    }

    // Declared before the clerk, and so destroyed after it: a program still open on the desk when
    // a test ends may yet run the rule that counts here.
    int name_checks = 0;
    Clerk clerk;
    // Built from the clerk's folder, so it must stay declared after the clerk.
    TestStation other{clerk.folder, "OTRO"};
};

TEST_F(RecordForm, InsertsUpdatesAndDeletes) {
    open();
    EXPECT_EQ(clerk.value("Nombre"), "UNO");
    EXPECT_EQ(clerk.mode(), "Modificar");
    // Showing a row takes no lock; the lock comes when the clerk leaves the key to edit it.
    EXPECT_FALSE(is_locked(1));

    clerk.type("3\t");
    EXPECT_EQ(clerk.mode(), "Insertar");
    clerk.type("año\n");
    EXPECT_EQ(name_of(3), "AÑO");
    // Enter on the last field stores a new row and leaves a blank form at the key, ready for the
    // next one. An update, as with row 2 below, keeps its row on the screen instead, though it too
    // gives up the lock.
    EXPECT_EQ((Row{clerk.value("Código"), clerk.value("Nombre"), clerk.focus()}), (Row{"0", "", "Código"}));

    clerk.type("2\t");
    EXPECT_TRUE(is_locked(2));
    clerk.type("par").confirm();
    EXPECT_EQ(name_of(2), "PAR");
    EXPECT_EQ(clerk.value("Nombre"), "PAR");
    EXPECT_FALSE(is_locked(2));

    clerk.press("Eliminar").expect_question(really_delete);
    EXPECT_EQ(clerk.mode(), "Eliminar");
    // The default answer is no, so an Enter pressed by habit does not delete.
    EXPECT_EQ(clerk.box()->default_answer, Answer::no);
    clerk.yes();
    EXPECT_EQ(name_of(2), "(none)");
    // After a deletion the form shows the next row by key: 2 is gone, so it is 3, inserted above,
    // and not 5.
    EXPECT_EQ(clerk.value("Nombre"), "AÑO");

    // Esc drops the typed name without asking, closes the form and frees the lock that leaving the
    // key had taken.
    clerk.tab().type("sin confirmar").esc();
    EXPECT_EQ(clerk.caption(), "");
    EXPECT_EQ(name_of(3), "AÑO");
    EXPECT_FALSE(is_locked(3));
}

TEST_F(RecordForm, RulesFireOnceGoingForwardAndNeverGoingBack) {
    open().type("0").click("Nombre").expect_error("Código fuera del rango");
    EXPECT_EQ(clerk.focus(), "Código");
    // Going back from a blank name runs none of its rules, hence the count of 0; the confirmation
    // that follows goes forward over the field and runs them once.
    clerk.fill("Código", "9").click("Nombre").back_tab();
    EXPECT_EQ(name_checks, 0);
    clerk.confirm().expect_error("Falta el nombre");
    EXPECT_EQ(name_checks, 1);
    EXPECT_EQ(clerk.focus(), "Nombre");
    EXPECT_EQ(name_of(9), "(none)");
}

TEST_F(RecordForm, ARefusedFieldIsTypedOver) {
    open().type("4\tno\t").expect_error("Nombre reservado");
    EXPECT_EQ(clerk.focus(), "Nombre");
    // The refused text is replaced, not added to: the stored name is "SI" and not "NOSI".
    clerk.type("si").confirm();
    EXPECT_EQ(name_of(4), "SI");
}

TEST_F(RecordForm, NavigatesAndStopsAtTheEnds) {
    open();
    // Starts on row 1. A move past either end stays where it is, as the first Ctrl+PgUp and the
    // Ctrl+PgDown after Ctrl+End show.
    const std::pair<const char*, const char*> moves[] = {{"Ctrl+PgUp", "UNO"},  {"Ctrl+PgDown", "DOS"},
                                                         {"Ctrl+End", "CINCO"}, {"Ctrl+PgDown", "CINCO"},
                                                         {"Ctrl+PgUp", "DOS"},  {"Ctrl+Home", "UNO"}};
    for (const auto& [key, name] : moves) EXPECT_EQ(clerk.key(key).value("Nombre"), name) << key;

    // A changed record is not left without a question. No keeps both the row and the typed text;
    // yes drops the text and makes the move that was asked for.
    clerk.tab().type("x").menu("Siguiente").expect_question(discard).no();
    EXPECT_EQ(clerk.value("Nombre"), "X");
    clerk.menu("Siguiente").expect_question(discard).yes();
    EXPECT_EQ(clerk.value("Nombre"), "DOS");
    EXPECT_EQ(clerk.press("Seleccionar").value("Nombre"), "CINCO");
}

TEST_F(RecordForm, KeptEditsStayUnderTheirOwnKeyAndLock) {
    // Answering no must put the key back to 1 along with the edits. Were 2 left in the key, the
    // confirmation below would write "MÍO" over row 2, which the clerk never locked.
    open().tab().type("mío").back_tab().type("2\t").expect_question(discard).no();
    EXPECT_EQ(clerk.value("Código"), "1");
    EXPECT_TRUE(is_locked(1));
    EXPECT_FALSE(is_locked(2));
    clerk.confirm();
    EXPECT_EQ((Row{name_of(1), name_of(2)}), (Row{"MÍO", "DOS"}));
}

TEST_F(RecordForm, AFixedKeyNeverMoves) {
    // The last-row key, the selection and the step back to the key would each leave row 2, and all
    // must do nothing. With a fixed key the lock is taken as the form opens, since there is no key
    // to leave.
    open(2).key("Ctrl+End").press("Seleccionar").back_tab();
    EXPECT_EQ((Row{clerk.value("Nombre"), clerk.focus()}), (Row{"DOS", "Nombre"}));
    EXPECT_TRUE(is_locked(2));
    clerk.esc();

    // Esc has freed the row, so the other station can take it; the form then reports it held and
    // closes without letting the clerk in.
    const RecordLock lock = other.db.try_lock(sector, {2});
    open(2).expect_error(held);
    EXPECT_EQ(clerk.caption(), "");
}

TEST_F(RecordForm, ADuplicateShowsTheStoredRowUnderItsLock) {
    open().type("7\tmío");
    // The row appears after the clerk's key was found new and before he stores, so the insert
    // itself has to notice it. His text gives way to the stored row, which he may now edit under
    // its lock.
    other.db.insert(sector, {7, "SUYO"});
    clerk.enter().expect_error("Ya existe el registro");
    EXPECT_EQ((Row{clerk.value("Nombre"), clerk.mode(), clerk.focus()}), (Row{"SUYO", "Modificar", "Nombre"}));
    EXPECT_TRUE(is_locked(7));
    EXPECT_EQ(name_of(7), "SUYO");
}

TEST_F(RecordForm, ARowHeldElsewhereIsNeitherEditedNorDeleted) {
    RecordLock lock = other.db.try_lock(sector, {1});
    open().tab().expect_error(held);
    EXPECT_EQ(clerk.focus(), "Código");
    clerk.press("Eliminar").expect_error(held);
    EXPECT_EQ(clerk.mode(), "Modificar");
    lock.release();
    // Once the other station lets go, the same form can be confirmed without being opened again,
    // and the unchanged name stays as it was.
    clerk.confirm();
    EXPECT_EQ(name_of(1), "UNO");
}

TEST_F(RecordForm, GuardsRunAgainInsideTheDeletion) {
    open().press("Eliminar").expect_question(really_delete);
    // Inserted while the question stands, after the first check has let the deletion through:
    // without a second check after the yes, the sector would go and leave this row pointing at
    // nothing.
    other.db.insert(seksec, {1, 1});
    clerk.yes().expect_error(in_use("Sección"));
    EXPECT_EQ((Row{name_of(1), clerk.mode()}), (Row{"UNO", "Modificar"}));
}

TEST_F(RecordForm, ARowDeletedElsewhereIsReported) {
    open();
    // Removed between showing and locking. Leaving the key finds the row gone, and the form turns
    // to inserting with a blank name.
    other.db.remove(sector, 1);
    clerk.tab().expect_error("No se encontro el registro");
    EXPECT_EQ((Row{clerk.value("Nombre"), clerk.mode()}), (Row{"", "Insertar"}));

    clerk.fill("Código", "2").tab();
    // This removal goes through although the clerk holds the row's lock: the lock is a matter
    // between forms and does not stop a direct removal. The update must therefore notice that it
    // found no row, and must not insert one.
    other.db.remove(sector, 2);
    clerk.type("x\n").expect_error("No se encontro el registro");
    EXPECT_EQ(name_of(2), "(none)");
}

TEST_F(RecordForm, ARecordEditorDoesOneThingAndCloses) {
    // The key is free here because the code is zero. The duplicate is refused at the key, and the
    // same form goes on with 8 and closes once that row is stored.
    edit(0, "INS").type("2\t").expect_error("Ya existe el registro").fill("Código", "8").type("\tocho\n");
    edit(1, "").type("one\n");
    // Under "DSP" the typing changes nothing, so row 2 is still "DOS" at the end.
    edit(2, "DSP").type("nada\n").confirm();
    edit(5, "DLT").expect_question(really_delete).yes();
    // "INS" is left out because it alone needs no stored row; the others report the missing one
    // and close.
    for (const char* mode : {"", "UPD", "DLT", "DSP"}) edit(77, mode).expect_error("No se encontro el registro");
    EXPECT_EQ(clerk.caption(), "");
    EXPECT_EQ((Row{name_of(8), name_of(1), name_of(2), name_of(5)}), (Row{"OCHO", "ONE", "DOS", "(none)"}));
}

class GridForm : public testing::Test {
protected:
    GridForm() {
        // Code 1 has two lines and code 2 has nothing, so tests can work on stored rows or start a
        // header afresh.
        clerk.db.insert(ivas, {1, "BASICO"});
        clerk.db.insert_all(ivas2, {{1, "IC", 10}, {1, "IV", 20}});
        clerk.run([this] {
            TransactionForm form{clerk.ws, {.id = "T", .caption = "IVA", .header = Header::login}};
            auto& top = form.level(ivas);
            top.key(&Ivas::cod_iva, "Código");
            top.field(&Ivas::des_res_iv, "Detalle");
            top.deletion_takes(ivas2);
            top.deletion_asks_for_all(" Ivas ");
            auto& items = form.grid(ivas2, &top);
            items.key(&Ivas2::itemiva, "Item").capitals().rule([&] {
                require(items.row().itemiva != "ZZ", "Item reservado");
            });
            // F4 runs the prompt, which puts 99 in the account; that also satisfies the lower
            // bound that refuses a cell left at zero.
            items.field(&Ivas2::cod_imputa, "Cuenta").at_least(1, "Falta la cuenta").prompt([&] {
                items.row().cod_imputa = 99;
            });
            // Worked out from the row and never stored: an account of 99 shows as 198.00.
            items.display("Doble", number(8, 2), [&] { return items.row().cod_imputa + items.row().cod_imputa; });
            auto& rates = form.grid(ivahis, &top);
            rates.grid().same_line();
            rates.key(&Ivahis::ivafchvig, "Vigencia");
            rates.field(&Ivahis::ivapor, "Total");
            // Counts the ends of whole transactions, not the writes of single rows: it stays at 0
            // while header and lines are stored and goes to 1 when the clerk leaves the last
            // level.
            form.after_transaction([&] { ++transactions; });
            form.run();
        });
    }

    // Puts the whole table into one text in key order, so that one comparison also catches a row
    // that should not be there or one written under another header.
    Text stored() {
        Text all;
        for (const Ivas2& item : clerk.db.walk(ivas2))
            all += Text{"%1%2=%3 "}.arg(item.cod_iva).arg(item.itemiva, item.cod_imputa.text());
        return all.trimmed();
    }

    int transactions = 0;
    Clerk clerk;
    TestStation other{clerk.folder, "OTRO"};
};

TEST_F(GridForm, WritesEachLevelAsTheUserGoes) {
    clerk.type("2\tnuevo\t");
    // The header is stored as the clerk goes down into the grid, before he has typed a line.
    EXPECT_TRUE(clerk.db.exists(ivas, 2));
    clerk.type("cv\t").tab().expect_error("Falta la cuenta").key("F4").tab().type("cc\t5.5").confirm();
    // On the screen the lines stand in the order typed, CV before CC; in the table they come in
    // key order. The last, blank line is the one for the next insert.
    EXPECT_EQ(clerk.rows(), (Rows{{"CV", "99.00", "198.00"}, {"CC", "5.50", "11.00"}, {"", "", ""}}));
    EXPECT_EQ(stored(), "1IC=10.00 1IV=20.00 2CC=5.50 2CV=99.00");

    // Esc in the first grid goes on to the second, not out of the form. The six digits are read as
    // day, month and year.
    clerk.esc().type("010726\t22\n");
    EXPECT_EQ(clerk.rows(1).front(), (Row{"01/07/2026", "22.00"}));
    // The header stays locked for as long as its lines are being edited, and is freed when Esc
    // leaves the last grid.
    EXPECT_FALSE(other.db.try_lock(ivas, {2}));
    EXPECT_EQ(transactions, 0);

    clerk.esc();
    EXPECT_EQ((Row{clerk.value("Código"), clerk.focus(), clerk.mode()}), (Row{"0", "Código", "Insertar"}));
    EXPECT_TRUE(other.db.try_lock(ivas, {2}));
    EXPECT_EQ(transactions, 1);
}

TEST_F(GridForm, ARefusedCellIsTypedOver) {
    // The item holds two letters: without its text selected, the retyped ones would be dropped.
    clerk.type("2\tnuevo\tzz\t").expect_error("Item reservado");
    EXPECT_EQ(clerk.focus(), "Item");
    clerk.type("cv\t7").confirm();
    EXPECT_EQ(stored(), "1IC=10.00 1IV=20.00 2CV=7.00");
}

TEST_F(GridForm, KeyCellsNavigateAndNeverRename) {
    // Typing the key of another line goes to that line: the cell that showed IC is not renamed to
    // IV.
    clerk.click_cell(0, 0).type("iv\t");
    EXPECT_EQ((Row{clerk.value("Cuenta"), clerk.mode()}), (Row{"20.00", "Modificar"}));
    EXPECT_EQ(clerk.current_row(), 1);

    clerk.back_tab().type("cc\t");
    EXPECT_EQ(clerk.column(0), (Row{"IC", "IV", "CC"}));
    EXPECT_EQ(clerk.mode(), "Insertar");
    // Going up leaves the new line unfinished, so CC and its 7 are dropped, and the blank line
    // takes its place.
    clerk.type("7").key("Up");
    EXPECT_EQ(clerk.column(0), (Row{"IC", "IV", ""}));

    // An account changed in a stored line is written as the clerk moves off it, but a key typed
    // over is forgotten: "zz" neither renames IC nor meets the rule that reserves it.
    clerk.type("33").key("Up").back_tab().type("zz").key("Down");
    EXPECT_EQ(stored(), "1IC=10.00 1IV=33.00");
    EXPECT_EQ(clerk.column(0), (Row{"IC", "IV", ""}));

    // Esc, unlike the arrows, drops the cell being typed, so 44 gives way to the stored 33.
    clerk.tab().type("44").esc();
    EXPECT_EQ(clerk.column(1), (Row{"10.00", "33.00", ""}));
}

TEST_F(GridForm, MeetsWhatOtherWorkstationsDid) {
    RecordLock lock = other.db.try_lock(ivas2, {1, "IC"});
    clerk.click_cell(0, 1).type("5").expect_error(held);
    EXPECT_EQ((Row{clerk.focus(), clerk.column(1).front()}), (Row{"Item", "10.00"}));
    lock.release();

    // The new line is not on the clerk's grid yet; typing its key must look in the table, and so
    // edits it instead of trying to insert it again.
    other.db.insert(ivas2, {1, "CC", 3});
    clerk.fill("Item", "cc").tab();
    EXPECT_EQ((Row{clerk.value("Cuenta"), clerk.mode()}), (Row{"3.00", "Modificar"}));

    other.db.remove(ivas2, 1, "IV");
    // Row 2 is now IV, because CC took its place by key at the top. The failed edit also reads the
    // grid anew, and the deleted line goes from the screen.
    clerk.click_cell(2, 1).type("5").expect_error("No se encontro el registro");
    EXPECT_EQ(clerk.column(0), (Row{"CC", "IC", ""}));
    EXPECT_EQ(stored(), "1CC=3.00 1IC=10.00");
}

TEST_F(GridForm, TheArrowsLeaveARowHeldElsewhere) {
    const RecordLock lock = other.db.try_lock(ivas2, {1, "IC"});
    // The refusal must not trap the clerk on the held line: the arrow still moves on.
    clerk.click_cell(0, 1).type("5").expect_error(held).key("Down");
    EXPECT_EQ(clerk.current_row(), 1);
}

TEST_F(GridForm, DeletesTheStoredRowAndCascadesAllOrNothing) {
    // The typed "ic" is not yet a move, so the deletion takes the line the cursor stands on, IV,
    // and not the one typed.
    clerk.click_cell(1, 0).type("ic").press("Eliminar").expect_question(really_delete).yes();
    EXPECT_EQ(stored(), "1IC=10.00");
    EXPECT_EQ(clerk.current_row(), 0);

    RecordLock lock = other.db.try_lock(ivas2, {1, "IC"});
    // With the focus on the header the button deletes the header and its lines together, so one
    // held line has to stop it all.
    clerk.click("Código").press("Eliminar").expect_question("Eliminar toda la informacion en  Ivas ?").yes();
    clerk.expect_error("IVAS2   reservado por otro");
    EXPECT_EQ(stored(), "1IC=10.00");
    // Released while the box stands a second time: the deletion had been tried again and met the
    // same lock. Dismissing this box lets the next try through, and header and line go together.
    lock.release();
    clerk.expect_error("IVAS2   reservado por otro");
    EXPECT_EQ(stored(), "");
    EXPECT_FALSE(clerk.db.exists(ivas, 1));
    EXPECT_EQ(clerk.mode(), "Insertar");
}

// A header over rows that are only shown, or edited under a caller's mode that holds the header alone.
class ShownRows : public testing::Test {
protected:
    // The lines are stored without a header row; a test that needs header 1 inserts it itself.
    ShownRows() { clerk.db.insert_all(ivas2, {{1, "IC", 10}, {1, "IV", 20}}); }

    Clerk& open(const Text& mode, int code) {
        // With a blank mode both columns are shown only, so nothing in the grid can take the
        // focus; with any other the account can be edited.
        const bool shown_only = is_blank(mode);
        return clerk.run([this, mode, code, shown_only] {
            TransactionForm form{clerk.ws, {.id = "T", .caption = "IVA"}};
            auto& top = form.level(ivas);
            top.key(&Ivas::cod_iva, "Código").fixed_unless_zero(code);
            top.field(&Ivas::des_res_iv, "Detalle");
            auto& items = form.grid(ivas2, &top);
            items.key(&Ivas2::itemiva, "Item").display_only();
            Field& account = items.field(&Ivas2::cod_imputa, "Cuenta");
            if (shown_only) account.display_only();
            // The mode binds the header alone; the grid below keeps its own inserting, changing
            // and deleting.
            form.called_in(mode);
            form.after_transaction([&] { ++transactions; });
            form.run();
        });
    }

    int transactions = 0;
    Clerk clerk;
};

TEST_F(ShownRows, AHeaderOverRowsThatOnlyShowEndsItsTransaction) {
    // Leaving the header's last field finds no field below to go to, so the transaction ends
    // there, and the form is ready for the next code.
    open({}, 0).type("2\tdos\t");
    EXPECT_EQ(clerk.db.find(ivas, 2).value_or(Ivas{}).des_res_iv, "dos");
    EXPECT_EQ((Row{clerk.value("Código"), clerk.focus(), clerk.mode()}), (Row{"0", "Código", "Insertar"}));
    EXPECT_EQ(transactions, 1);
}

TEST_F(ShownRows, UnderACallersModeTheLowerLevelsKeepTheDeleteButton) {
    clerk.db.insert(ivas, {1, "UNO"});
    // Under "UPD" the button does nothing at the header and no question comes; on a line of the
    // grid the same button asks and deletes.
    open("UPD", 1).press("Eliminar");
    EXPECT_TRUE(clerk.db.exists(ivas, 1));
    clerk.click_cell(1, 0).press("Eliminar").expect_question(really_delete).yes();
    EXPECT_FALSE(clerk.db.exists(ivas2, 1, "IV"));
    EXPECT_TRUE(clerk.db.exists(ivas, 1));
}

TEST(FixedKey, AFixedKeyAfterTheLeadingOneNarrowsTheRows) {
    Clerk clerk;
    // Code 3 has an IV line alone, so with the item fixed at IC the moves must step over it: 1, 2,
    // 4.
    clerk.db.insert_all(ivas2, {{1, "IC", 10}, {1, "IV", 20}, {2, "IC", 30}, {3, "IV", 40}, {4, "IC", 50}});
    clerk.run([&] {
        TransactionForm form{clerk.ws, {.id = "T", .caption = "Items"}};
        auto& top = form.level(ivas2);
        top.key(&Ivas2::cod_iva, "Código");
        top.key(&Ivas2::itemiva, "Item").fixed("IC");
        top.field(&Ivas2::cod_imputa, "Cuenta");
        form.run();
    });
    const auto shown = [&] { return clerk.value("Código") + ' ' + clerk.value("Cuenta"); };
    EXPECT_EQ(shown(), "1 10.00");
    const std::pair<const char*, const char*> moves[] = {
        {"Ctrl+PgDown", "2 30.00"}, {"Ctrl+End", "4 50.00"}, {"Ctrl+PgUp", "2 30.00"}, {"Ctrl+Home", "1 10.00"}};
    for (const auto& [key, row] : moves) {
        clerk.key(key);
        EXPECT_EQ(shown(), row) << key;
    }

    clerk.key("Ctrl+PgDown").press("Eliminar").expect_question(really_delete).yes();
    EXPECT_EQ(shown(), "4 50.00");
    clerk.fill("Código", "3").tab();
    EXPECT_EQ((Row{clerk.mode(), clerk.focus(), clerk.value("Item")}), (Row{"Insertar", "Cuenta", "IC"}));
    clerk.type("9").confirm();
    EXPECT_EQ(clerk.db.find(ivas2, 3, "IC").value_or(Ivas2{}).cod_imputa, 9);
    EXPECT_TRUE(clerk.db.exists(ivas2, 3, "IV"));
}

TEST(FixedKey, NarrowsTheRowsAlsoWithAnotherFieldBeforeIt) {
    Clerk clerk;
    clerk.db.insert_all(ivas2, {{1, "IV", 20}, {2, "IC", 30}, {3, "IV", 40}});
    clerk.run([&] {
        TransactionForm form{clerk.ws, {.id = "T", .caption = "Items"}};
        auto& top = form.level(ivas2);
        top.key(&Ivas2::cod_iva, "Código");
        // Puts a field that is no key between the two keys, so the fixed one is third on the form
        // but second in the table's key. The narrowing must still find it: from 1 the next row is
        // 3.
        top.display("Doble", number(3), [&] { return Value{top.row().cod_iva * 2}; }).same_line();
        top.key(&Ivas2::itemiva, "Item").fixed("IV");
        top.field(&Ivas2::cod_imputa, "Cuenta");
        form.run();
    });
    EXPECT_EQ(clerk.value("Código"), "1");
    clerk.key("Ctrl+PgDown");
    EXPECT_EQ((Row{clerk.value("Código"), clerk.value("Item")}), (Row{"3", "IV"}));
}

TEST(PickedRow, IsLockedWhileItsLinesAreEditedAndNeverWritten) {
    Clerk clerk;
    TestStation other{clerk.folder, "OTRO"};
    clerk.db.insert(ivas, {1, "UNO"});
    int confirmations = 0, writes = 0;
    clerk.run([&] {
        TransactionForm form{clerk.ws, {.id = "T", .caption = "IVA"}};
        auto& top = form.level(ivas);
        // Without this rule a code not stored would start a new header, which a form that merely
        // picks cannot write.
        top.key(&Ivas::cod_iva, "Código").rule([&] { require(!top.is_new(), "No existe el código"); });
        top.field(&Ivas::des_res_iv, "Detalle").display_only();
        top.picks_only();
        // Runs each time the clerk goes from the picked header to its lines, though the header is
        // not written: two picks give two confirmations and no call of on_write.
        top.before_write([&] { ++confirmations; });
        top.on_write([&](const Ivas*) { ++writes; });
        auto& items = form.grid(ivas2, &top);
        items.key(&Ivas2::itemiva, "Item").capitals();
        items.field(&Ivas2::cod_imputa, "Cuenta");
        form.run();
    });
    clerk.type("7\t").expect_error("No existe el código");
    clerk.fill("Código", "1").tab();
    EXPECT_EQ(clerk.focus(), "Item");
    EXPECT_FALSE(other.db.try_lock(ivas, {1}));
    clerk.type("iv\t5\t").esc().tab();
    EXPECT_EQ((Row{clerk.focus(), Text::number(confirmations), Text::number(writes)}), (Row{"Item", "2", "0"}));
    EXPECT_TRUE(clerk.db.exists(ivas2, 1, "IV"));
}

TEST(SingleRow, OfTwoInsertsTheSecondMeetsTheStoredRowAndClosesWhileItIsHeld) {
    Clerk clerk;
    // A second clerk on the first one's folder, so both forms work on the same table.
    Clerk other{clerk.folder};
    const auto open = [](Clerk& at) {
        // The capture refers to the clerk itself and not to the parameter, so it still holds when
        // the program goes on after this function has returned.
        at.run([&at] {
            TransactionForm form{at.ws, {.id = "T", .caption = "Preferencias"}};
            form.level(conpre).field(&Conpre::con_mes, "Mes");
            form.run();
        });
    };
    open(clerk);
    open(other);
    clerk.type("3").confirm();
    // Both forms opened on an empty table, so both insert. The second is refused, turns to the
    // stored row and finds it locked by the first, whose form is still open; with nothing left to
    // edit it closes.
    other.type("4").confirm().expect_error("Ya existe el registro").expect_error(held);
    EXPECT_EQ(other.caption(), "");
    EXPECT_EQ(clerk.db.walk(conpre).count(), 1);
    EXPECT_EQ(clerk.db.walk(conpre).first()->con_mes, 3);
}

// Another workstation may delete the row that a field names between the field's rule and the write.
TEST(ReferringField, IsCheckedAgainAsItsRowIsWritten) {
    Clerk clerk;
    TestStation other{clerk.folder, "OTRO"};
    clerk.db.insert_all(sector, {{1, "UNO"}, {2, "DOS"}});
    clerk.run([&] {
        TransactionForm form{clerk.ws, {.id = "T", .caption = "Sectores del local"}};
        auto& top = form.level(secloc);
        top.key(&Secloc::cod_local, "Local");
        top.key(&Secloc::cod_sector, "Sector").refers_to(sector, "No existe Sector");
        top.field(&Secloc::enc_sector, "Encargado").capitals();
        form.run();
    });
    // Stops short of the last Enter: sector 2 has passed its check on leaving the field, but
    // nothing is stored yet.
    clerk.type("4\t2\tana");
    other.db.remove(sector, 2);
    clerk.enter().expect_error("No existe Sector");
    // The focus goes back to the field whose row is gone, not to the one where Enter was pressed,
    // and the local already typed is kept for the second try.
    EXPECT_EQ(clerk.focus(), "Sector");
    EXPECT_FALSE(clerk.db.exists(secloc, 4, 2));

    clerk.type("1\tana\n");
    EXPECT_EQ(clerk.db.find_or_blank(secloc, 4, 1).enc_sector, "ANA");
}

TEST(NestedLevels, ShowTheRowsWrittenWithANewRowAboveThem) {
    Clerk clerk;
    clerk.run([&] {
        TransactionForm form{clerk.ws, {.id = "T", .caption = "IVA"}};
        auto& top = form.level(ivas);
        top.key(&Ivas::cod_iva, "Código");
        top.field(&Ivas::des_res_iv, "Detalle");
        // A null pointer marks a new row, so the line is added on the insert and not on later
        // updates of the same header.
        top.on_write([&](const Ivas* before) {
            if (!before) clerk.db.insert(ivas2, {top.row().cod_iva, "IC", 10});
        });
        auto& items = form.grid(ivas2, &top);
        items.key(&Ivas2::itemiva, "Item").capitals();
        items.field(&Ivas2::cod_imputa, "Cuenta");
        form.run();
    });
    clerk.type("3\tnuevo\t");
    // The grid has to be read after the header's write is complete; read before it, the line added
    // by the hook would be missing.
    EXPECT_EQ(clerk.rows(), (Rows{{"IC", "10.00"}, {"", ""}}));
}

TEST(NestedLevels, TheFocusFollowsAMoveThatFailsHalfWay) {
    Clerk clerk;
    clerk.run([&] {
        TransactionForm form{clerk.ws, {.id = "T", .caption = "IVA"}};
        auto& top = form.level(ivas);
        top.key(&Ivas::cod_iva, "Código");
        top.field(&Ivas::des_res_iv, "Detalle");
        form.level(ivas2, &top).key(&Ivas2::itemiva, "Item");
        // Refuses as the transaction ends, which is in the middle of the clerk's move from the
        // lower level up to the header.
        form.after_transaction([] { refuse("No se avisa"); });
        form.run();
    });
    EXPECT_EQ(clerk.type("1\tuno").tab().focus(), "Item");
    // The click asks for Detalle, but the refusal cuts the move short: the focus must be on the
    // key, where the ended transaction left the form, and not on the lower level.
    EXPECT_EQ(clerk.click("Detalle").expect_error("No se avisa").focus(), "Código");
}

// The room a grid has beyond its columns goes to its widest text, unless that text is shorter than its title; a grid
// without such a text is only as wide as its columns.
TEST(GridColumns, OnlyATextWiderThanItsTitleTakesTheRoomLeftOver) {
    for (const auto& [title, fills_the_form] : {std::pair{" Entrada o Salida ", false}, {"I", true}}) {
        Clerk clerk;
        clerk.run([&clerk, title] {
            TransactionForm form{clerk.ws, {.id = "T", .caption = "IVA", .header = Header::login}};
            auto& top = form.level(ivas);
            top.key(&Ivas::cod_iva, "Código");
            auto& items = form.grid(ivas2, &top);
            items.key(&Ivas2::itemiva, title);
            items.field(&Ivas2::cod_imputa, "Cuenta");
            form.run();
        });
        const auto* grid = clerk.active_window()->findChild<QTableView*>();
        ASSERT_NE(grid, nullptr);
        const int columns = grid->columnWidth(0) + grid->columnWidth(1);
        // The columns together reach the edge of the grid, so no empty strip is left beside them.
        EXPECT_GE(columns, grid->viewport()->width()) << title;
        // Wider than its own hint means that the grid took the form's spare room. The short title
        // "I" lets the item's text do so; the long title is wider than that text and keeps the
        // grid at its columns.
        EXPECT_EQ(grid->width() > grid->sizeHint().width(), fills_the_form) << title;
        // The spare room goes to the text and not to the number beside it, which stays under half
        // the width.
        EXPECT_LT(grid->columnWidth(1), grid->viewport()->width() / 2) << title;
        clerk.esc();
    }
}

}  // namespace
}  // namespace qev
