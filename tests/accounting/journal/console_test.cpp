// The accounting console and the entry editor.
#include <QLabel>

#include "journal_desk.h"
#include "schema/folders.h"
#include "schema/premises.h"
#include "schema/suite.h"
#include "support/screen_words.h"

namespace qev {
namespace {

constexpr auto console_caption = "Consola Contabilidad General";
constexpr auto reversal_question = "¿Realmente desea extornar el asiento seleccionado?";
constexpr int number_column = 2;

class ConsoleTest : public JournalDesk {
protected:
    Clerk& list_from(const Text& date) { return clerk.launch("wtrabasi").fill("Fecha >=", date).key("F5"); }
    // The balances are kept by account, last day of the month and branch. A missing row reads as
    // blank, so an account without movements gives 0 rather than a failure.
    Decimal march_debit(Decimal account) { return db.find_or_blank(cosame, account, day("31/03/2026"), 1).rubmnd; }
};

TEST_F(ConsoleTest, AnEntryIsAddedChangedReversedAndDeleted) {
    clerk.launch("wtrabasi").key("F6").enter();
    // The second line needs nothing but its account: side, amount and concept are proposed from
    // the line above, and the dollars are 1000 / 40 = 25.
    clerk.type("101\n\n1000\n\nVenta contado").key("Down").type("401").confirm();
    EXPECT_EQ(clerk.rows(), (std::vector<Row>{{"", "16/03/2026", "1", "1", "1,000.00", "1,000.00", "SUPERVISOR", ""}}));
    const Linast credit = load_entry(db, 1)->lines.at(1);
    EXPECT_EQ(credit.debe_haber, "H");
    EXPECT_EQ(credit.dol_ajusta, 25);
    EXPECT_EQ(credit.line_conce, "Venta contado");

    clerk.key("F5").type("1\n").type("\n\n1200").key("Down").type("1200").key("Down").type("\nTicket 7").confirm();
    EXPECT_EQ(clerk.column(4), Row{"1,200.00"});
    EXPECT_EQ(db.find(cabast, 1)->tda_haber, 30);
    EXPECT_EQ(db.find(pieast, 1, 1)->pie_concep, "Ticket 7");
    // A change takes the old amounts out of the monthly balance before the new ones go in; adding
    // on top would give 2200.
    EXPECT_EQ(march_debit(101), 1200);

    clerk.press("Extornar").expect_question(reversal_question).no();
    clerk.type("7\n").expect_question(reversal_question).yes();
    EXPECT_EQ(clerk.column(number_column), (Row{"1", "2"}));
    // The reversal swaps the sides, so the 1200 that was credited to 401 now appears in its debit.
    // Deleting the reversal brings that back to 0.
    EXPECT_EQ(march_debit(401), 1200);

    clerk.key("Down").press("Eliminar").expect_question("¿Realmente desea eliminar el asiento 2 del 16/03/26?").yes();
    EXPECT_EQ(clerk.column(number_column), Row{"1"});
    EXPECT_EQ(march_debit(401), 0);
}

TEST_F(ConsoleTest, ListsOneJournalFromADateAndANumber) {
    // The numbers run against the dates on purpose, so that ordering or filtering by the wrong one
    // shows.
    add_sale("28/02/2026", 1, general_journal, 900);
    add_sale("05/03/2026", 1, general_journal, 120);
    add_sale("01/03/2026", 1, general_journal, 500);
    add_sale("16/03/2026", 1, general_journal, 600);
    add_sale("16/03/2026", 1, cash_journal, 700);
    clerk.launch("wtrabasi");
    EXPECT_TRUE(clerk.rows().empty());
    // Both limits hold at once: 900 is late enough by number but dated in February, and 120 is
    // dated in March but numbered below 500.
    clerk.tab().type("010326\t500\t");
    EXPECT_EQ(clerk.column(number_column), (Row{"500", "600"}));
    clerk.fill("Fecha >=", "").fill("Asiento >=", "").key("F5");
    EXPECT_EQ(clerk.column(number_column), (Row{"900", "500", "120", "600"}));

    // The search goes by number alone and finds entry 700 in another journal, so the console
    // switches its journal filter to Caja to show it.
    clerk.press("Buscar").type("701\n").expect_error("No existe Asiento.").fill("Número de Asiento", "700\n");
    EXPECT_EQ(clerk.value("Diario  ="), "Caja");
    EXPECT_EQ(clerk.column(number_column), Row{"700"});
    clerk.key("F11").expect_error("Programa no instalado: wtraacfi");
}

TEST_F(ConsoleTest, ChangesNeedTheRightAnEntryAndAnOpenDate) {
    add_sale("09/03/2026", 1);
    add_sale("10/03/2026", 1);
    // The lock date itself stays open: entry 1, of the 9th, is locked, and entry 2, of the 10th,
    // is not.
    lock_before("10/03/2026");
    clerk.launch("wtrabasi");
    for (const char* button : {"Modificar", "Visualizar", "Eliminar", "Extornar"})
        clerk.press(button).expect_error("Debe seleccionar un asiento");

    clerk.fill("Fecha >=", "").key("F5");
    for (const char* code : {"1\n", "6\n", "7\n"}) clerk.type(code).expect_error("Fecha Menor a Bloqueo");
    // Viewing is allowed on a locked entry. The reversal asked for on the second row waits until
    // the view is closed.
    clerk.type("2").key("Down").type("7\n");
    EXPECT_EQ(clerk.mode(), "Visualizar");
    clerk.esc().expect_question(reversal_question).yes();
    EXPECT_EQ(clerk.current_row(), 1);
    // One date falls before the lock and the other after the working day, 16/03/2026.
    for (const char* date : {"090326\n", "170326\n"})
        clerk.key("F6").type(date).expect_error("La Fecha Indicada no es Válida");

    // The rights are taken away while the console is open, so they have to be looked up at each
    // action and not just at the start.
    db.walk(rights).remove_all();
    clerk.key("F6").expect_error("El usuario no tiene permiso para ingresar asientos");
    clerk.press("Modificar").expect_error("El usuario no tiene permiso para modificar el asiento");
    clerk.press("Eliminar").expect_error("El usuario no tiene permiso para eliminar el asiento");
    clerk.press("Extornar").expect_error("El usuario no tiene permiso para extornar el asiento");
    // The two sales and the one reversal that was accepted; the refused actions left nothing.
    EXPECT_EQ(db.walk(cabast).count(), 3);
}

TEST_F(ConsoleTest, AnAddThatComesToNothingLeavesNothing) {
    clerk.launch("wtrabasi").key("F6").esc();
    clerk.key("F6").enter().type("101").esc().expect_question("Descarta modificaciones (S/N)").yes();
    // The earlier attempts have already created the numerator's row, so there is one to set to its
    // highest value. The failed add must not leave a header either.
    db.walk(numast).set_all(&Numast::ult_asto, highest_entry_number);
    clerk.key("F6").enter().expect_error("Se agotó la numeración de asientos. Debe renumerarlos.");
    EXPECT_EQ(clerk.caption(), console_caption);
    EXPECT_FALSE(db.walk(cabast).any());
}

// Another workstation holds the writers' turn as the clerk confirms, and the clerk presses Esc at each busy message:
// at Alt+C, which leaves the editor open, and as the editor, closed without storing, drops the new header. A header
// that this leaves is dropped by the workstation's next new entry, not forgotten as that entry is noted on the
// workstation's row in its place.
TEST_F(ConsoleTest, EscAtEveryWaitForAnotherWorkstationLeavesNoEntryWithoutLines) {
    TestStation writer{clerk.folder, "OTRO"};
    clerk.launch("wtrabasi").key("F6").enter();
    clerk.type("101\n\n1000").key("Down").type("401");
    // The whole exchange runs inside the other station's transaction, so the clerk's writes meet a
    // busy database. The handler throws as Esc would, and is removed before the turn is given
    // back.
    writer.db.transaction([&] {
        clerk.ui.on_wait = [] { throw Cancelled{}; };
        clerk.confirm();
        EXPECT_EQ(clerk.caption(), "Ingreso de Asiento");
        clerk.esc().expect_question("Descarta modificaciones (S/N)").yes();
        clerk.ui.on_wait = {};
    });
    EXPECT_EQ(clerk.caption(), console_caption);
    // Dropping the header was itself cancelled, so it outlives the editor until the next new entry
    // clears it away.
    EXPECT_TRUE(db.exists(cabast, 1));
    clerk.key("F6").enter();
    EXPECT_FALSE(db.exists(cabast, 1));
    clerk.esc();
    EXPECT_FALSE(db.walk(cabast).any());
}

TEST_F(ConsoleTest, TheLockDateIsTestedOnTheStoredHeaderAndOnTheNewDate) {
    add_sale("12/03/2026", 1);
    add_sale("12/03/2026", 1);
    lock_before("10/03/2026");
    list_from("");
    // The list on screen was read before this change and still shows the 12th, so the refusal has
    // to come from the stored header.
    db.walk(cabast).matching(2).set_all(&Cabast::fecha_asie, day("01/03/2026"));
    clerk.key("Down").type("1\n").expect_error("Fecha Menor a Bloqueo");
    // Once the list is read again, entry 2 sorts first with its date of the 1st, which makes entry
    // 1 the last row.
    clerk.key("Ctrl+End").type("1\n").fill("Fecha", "090326").confirm().expect_error("Fecha Menor a Bloqueo");
    clerk.fill("Fecha", "100326").confirm();
    // The lines carry their own copy of the date, which must follow the header's.
    EXPECT_EQ(db.find(linast, 1, 2)->fechaasien, day("10/03/2026"));
}

TEST_F(ConsoleTest, FollowsTheDatePastMidnight) {
    // The console is already open when the day changes, so both the band and the date proposed for
    // a new entry have to read the clock again.
    clerk.launch("wtrabasi").clock.set(day("17/03/2026"));
    EXPECT_EQ(clerk.key("F5").value("band Fecha"), "17/03/26");
    EXPECT_EQ(clerk.key("F6").enter().value("Fecha"), "17/03/2026");
}

TEST_F(ConsoleTest, PrintsTheRangeAskedFor) {
    add_sale("16/03/2026", 1500);
    add_sale("16/03/2026", 7, cash_journal);
    add_sale("16/03/2026", 9);
    // Entry 2 lies within the range of numbers but belongs to the cash journal, so it is not
    // printed with this one.
    list_from("").key("F3").fill("-", "3").press("Pantalla");
    const Printout printout = clerk.printer.last();
    EXPECT_EQ(printout.line_with("VENTAS"), "401.00 | VENTAS | 1 | 1,500.00 | 0.00");
    EXPECT_TRUE(printout.contains("Asiento 3 del 16/03/2026"));
    EXPECT_FALSE(printout.contains("Asiento 2"));
}

class EditorTest : public JournalDesk {
protected:
    Clerk& edit(int number) {
        return clerk.run([this, number] { wasvernw(clerk.ws, number); });
    }
    // This stores a header without lines, which is the state in which the editor receives a new
    // entry.
    Clerk& edit_new(const Text& date = "16/03/2026") {
        return edit(add_entry(db, {{.fecha_asie = day(date), .tipo_diari = general_journal, .csucucod = 1}}));
    }
    // Side and the three amounts.
    Text amounts(int row) const {
        const Row cells = clerk.rows().at(row);
        // The end is exclusive, so this takes the four cells from 2 to 5.
        return QStringList{cells.begin() + 2, cells.begin() + 6}.join(" ");
    }
};

TEST_F(EditorTest, SpellsOutItsKeysOnOneUnbrokenLine) {
    edit_new();
    const Text keys =
        "Enter: celda siguiente   ·   Flecha abajo: acepta el renglón   ·   F4: busca   ·   "
        "Ctrl+Supr: elimina el renglón   ·   Alt+C: graba";
    ASSERT_TRUE(clerk.sees(keys));
    for (const QLabel* label : clerk.active_window()->findChildren<QLabel*>()) {
        if (label->text() == keys) {
            // A label wrapped onto a second line would be at least two text heights tall.
            EXPECT_LT(label->height(), 2 * label->fontMetrics().height());
        }
    }
}

TEST_F(EditorTest, AmountsAreProposedFromTheLastRateAndCanBeOvertyped) {
    edit_new().type("102\n\n100").key("Down");
    clerk.type("102\nd\n100\n4100").key("Down");
    clerk.type("103\nd\n80").key("Down");
    clerk.type("101\nh\n700\n18").key("Down");
    clerk.type("102").key("Down");
    EXPECT_EQ(amounts(0), "D 100.00 4,000.00 100.00");
    EXPECT_EQ(amounts(1), "D 100.00 4,100.00 100.00");
    // The euro line goes through the local currency: 80 x 45 = 3,600, and 3,600 / 40 = 90 dollars.
    EXPECT_EQ(amounts(2), "D 80.00 3,600.00 90.00");
    EXPECT_EQ(amounts(3), "H 700.00 700.00 18.00");
    // The last line closes both columns separately. In local currency 11,700 - 700 = 11,000, and
    // in dollars 290 - 18 = 272, where a plain conversion would give 275.
    EXPECT_EQ(amounts(4), "H 272.00 11,000.00 272.00");
    EXPECT_EQ(clerk.value("Haber"), "11,700.00");
    clerk.confirm();
    EXPECT_EQ(db.find(linast, 1, 1)->fec_cotiza, day("13/03/2026"));
}

TEST_F(EditorTest, RoundingNeverUnbalancesTheDollars) {
    edit_new("12/03/2026").type("101\n\n100").key("Down").type("101\nd\n100").key("Down").type("401").key("Down");
    // The rate on the 12th is still 30, so each 100 gives 3.33. The closing line takes their sum,
    // 6.66, although 200 / 30 rounds to 6.67.
    EXPECT_EQ(amounts(2), "H 200.00 200.00 6.66");
    // The first line drops to 40, or 1.33 dollars. The closing 140 then takes 1.33 + 3.33 = 4.66
    // rather than its own 4.67.
    clerk.click_cell(0, 4).type("40").key("Down", 2).type("140").key("Down");
    EXPECT_EQ(amounts(2), "H 140.00 140.00 4.66");
    EXPECT_EQ(clerk.value("Diferencia", 1), "0.00");
}

TEST_F(EditorTest, AnUnbalancedEntryIsStoredOnlyAfterAQuestion) {
    const Text question =
        "El asiento no balancea: la diferencia es de 1,200.00 en M/N y 30.00 en U$S. ¿Lo graba igual?";
    edit_new().type("101\n\n1200").confirm().expect_question(question);
    // The totals behind the question are those that it speaks of.
    EXPECT_EQ(clerk.value("Diferencia"), "1,200.00");
    clerk.no();
    EXPECT_FALSE(db.walk(linast).any());
    clerk.key("Ctrl+Del").confirm().expect_error("El asiento no tiene renglones");
    clerk.type("101\n\n1200").confirm().expect_question(question).yes();
    EXPECT_EQ(db.find(cabast, 1)->tmn_debe, 1200);
}

// An entry reaches the journal whole, at its confirmation: a kill before it leaves a new entry's header without lines,
// and a stored entry as it was.
TEST_F(EditorTest, StoresNothingBeforeTheConfirmation) {
    const auto journal = [this] {
        Row lines;
        for (const Linast& line : db.walk(linast)) lines.push_back(line.cod_imputa.text() + " " + line.imp_mn.text());
        // Reading blanks for missing rows lets the snapshot be taken before anything exists, and
        // makes a header without lines equal to no header at all.
        const Decimal march = db.find_or_blank(cosame, 101, day("31/03/2026"), 1).rubmnd;
        return std::tuple{lines, db.find_or_blank(cabast, 1).tmn_debe, march};
    };
    const auto nothing = journal();
    edit_new().type("101\n\n1000").key("Down").type("401").key("Down");
    EXPECT_EQ(journal(), nothing);
    clerk.confirm();
    const auto sale = journal();
    EXPECT_EQ(sale, std::tuple(Row{"101.00 1000.00", "401.00 1000.00"}, Decimal{1000}, Decimal{1000}));

    edit(1).type("\n\n1200").key("Down").type("1200").key("Down");
    EXPECT_EQ(clerk.value("Debe M/N"), "1,200.00");
    EXPECT_EQ(journal(), sale);
    clerk.esc().expect_question("Descarta modificaciones (S/N)").yes();
    EXPECT_EQ(journal(), sale);
}

TEST_F(EditorTest, ReferencesMustExist) {
    db.insert(sector, {1, "VENTAS"});
    db.insert(seksec, {1, 4});
    db.insert(folder, {.carptipo = "OBRA", .carpnro = 12});
    // The right value carries the Enters that lead on to the next field to be tested. Where it is
    // empty, the field is filled from the F4 prompt instead.
    const auto refused = [this](const Text& wrong, const Text& message, const Text& right) {
        clerk.type(wrong + "\n").expect_error(message).key("Ctrl+A").type(right);
    };
    edit_new();
    refused("999", "No existe Imputacion.", "101\n");
    refused("x", "Indique D (Debe) o H (Haber)", "d\n\n");
    refused("", "Falta el importe del renglón", "1\n\n\n");
    refused("9", "No existe Sucursal.", "2\n");
    refused("9", "No existe Sector.", "1\n");
    refused("9", "No existe Sección en Sector.", "");
    clerk.key("F4").enter().type("\nobra\n");
    refused("9", "No existe Carpeta.", "");
    clerk.key("F4").enter().key("Down").type("401").confirm();

    const Linast line = *db.find(linast, 1, 1);
    EXPECT_EQ(std::tuple(line.rengsucu, line.cod_seccio, line.carpnro), std::tuple(2, 4, 12));
    // The second line was given just its account, so its branch was carried down from the first.
    EXPECT_EQ(db.find(linast, 1, 2)->rengsucu, 2);
}

TEST_F(EditorTest, HoldsTheEntryAndKeepsTheLinesThatArticlesReferTo) {
    add_sale("16/03/2026", 5);
    db.insert(artmov, {1, 2});
    TestStation other{clerk.folder, "OTRO"};
    edit(1);
    // The open editor reserves the entry, so another station can't reverse it. The same call
    // succeeds at the end, once the editor has stored and closed.
    EXPECT_EQ(failure_of([&] { reverse_entry(other.db, 1, supervisor); }), "Registro  reservado por otro");
    clerk.key("Ctrl+Del").key("Ctrl+Del").expect_error("Eliminacion invalida, hay informacion en ArtMov ");
    clerk.key("Down").type("101").confirm();
    EXPECT_EQ(db.find(linast, 1, 2)->cod_imputa, 401);
    EXPECT_EQ(reverse_entry(other.db, 1, supervisor), 2);
}

}  // namespace
}  // namespace qev
