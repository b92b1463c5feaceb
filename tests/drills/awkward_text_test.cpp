// Quotes, wildcards, backslashes, markup, emoji and over-long text, in every field and filter; and the largest and
// smallest number that each number field takes.
#include <gmock/gmock.h>

#include <QLineEdit>
#include <QRegularExpression>
#include <QValidator>

#include "app/setup.h"
#include "menu_tour.h"
#include "platform/printing/listing.h"
#include "platform/printing/print_jobs.h"
#include "programs/premises.h"
#include "schema/absences.h"
#include "schema/employees.h"
#include "schema/insurers.h"
#include "schema/premises.h"
#include "schema/returns.h"
#include "schema/salary_items.h"
#include "schema/work_catalogs.h"
#include "support/outside_tool.h"
#include "support/small_books.h"

namespace qev {
namespace {

using testing::IsEmpty;

// Each character here means something to some layer the text passes through: quotes to SQL, % and
// _ to LIKE, ? to a bound statement, & and <b> to markup. The emoji takes two UTF-16 units, so a
// length counted in units differs from one counted in characters: 16 against 15 for the whole
// string.
const Text awkward = "😀'\"%_\\?&<b>Ñ;--";

// One copy is longer than 10 characters, so 1 + width / 10 copies are enough to cut from: a width
// of 25 takes 3 copies, 45 characters, and keeps the first 25.
Text awkward_of(int width) {
    return cut(awkward.repeated(1 + width / 10), width);
}

// Within a table the text columns are tried one after another on the same row. Those already tried
// hold text that just fits and those to come are still blank, so only the column in hand can be
// too wide, and the refusal must name it.
TEST(AwkwardText, EveryTextFieldKeepsItToItsLastCharacterAndRefusesOneMore) {
    TestStation here;
    for (const TableSchema* table : declared_tables()) {
        // The row is read back into a second blank one. Were it read into the row that was
        // written, a read that filled in nothing would still compare equal.
        const std::shared_ptr<void> row = table->blank_row(), stored = table->blank_row();
        Values values = table->values_of(row.get());
        for (std::size_t at = 0; at < values.size(); ++at) {
            const Column& column = table->columns()[at];
            if (column.type.kind != ValueKind::text) continue;
            const int width = column.type.width;
            // A width of 0 sets no limit: such a column gets 100,000 characters, has no refusal to
            // try, and keeps them for the insert at the end.
            values[at] = awkward_of(width > 0 ? width + 1 : 100'000);
            if (width == 0) continue;
            table->assign(row.get(), values);
            EXPECT_EQ(failure_of([&] { here.db.insert_rows(*table, {row.get()}); }),
                      Text{"El valor no cabe en el campo "} + column.name);
            values[at] = awkward_of(width);
        }
        table->assign(row.get(), values);
        here.db.insert_rows(*table, {row.get()});
        ASSERT_TRUE(here.db.rows(*table, table->key_of(row.get())).read_first(stored.get())) << table->name();
        EXPECT_TRUE(table->values_of(stored.get()) == values) << table->name();
    }
}

// The same names go through the whole path: typed on a screen, found by a filter, then printed,
// exported to CSV and to a spreadsheet, and saved as PDF. What is read back at each end is
// compared with the name itself, never with an escaped form of it.
TEST(AwkwardText, IsTypedFoundPrintedAndExportedAsItIs) {
    std::vector<Text> names{"O'HIGGINS",   "\"EL\", SOL",  "100%",       "A_B",          "C:\\N\\",
                            "😀 Y 🧉", "<B>&AMP;</B>", "%1 ? $1 :A", "'); DELETE --"};
    Clerk clerk;
    clerk.launch("tsector");
    for (int code = 0; const Text& name : names) clerk.type(Text::number(++code) + '\t' + name).enter();
    // Of 25 emoji 20 are kept, which are 40 UTF-16 units: the field counts characters and does not
    // split a surrogate pair. The row is then removed, or the filters below would meet a name that
    // is not in the list.
    clerk.type("99\t" + Text{"😀"}.repeated(25)).enter().esc();
    EXPECT_EQ(clerk.db.find(sector, 99)->des_sector, Text{"😀"}.repeated(20));
    clerk.db.remove(sector, 99);

    int chosen = 0;
    clerk.run([&] { wselsect(clerk.ws, chosen); });
    // A filter is plain text, not a pattern, so what is expected comes from contains(). As LIKE
    // patterns, A%B would find A_B and 1__ would find 100%; here both must find nothing, and _
    // must find A_B alone.
    for (const Text filter : {"'", "\"", "%", "_", "\\", "\\N", "🧉", "<B>", "?", "%1", "A%B", "1__", "' OR ''='"}) {
        std::vector<Text> expected = names;
        std::erase_if(expected, [&](const Text& name) { return !name.contains(filter); });
        EXPECT_THAT(clerk.fill("Nombre ::", filter).key("F5").column(1), testing::UnorderedElementsAreArray(expected));
    }
    clerk.esc();

    // These two go straight into the table, with the codes 10 and 11 that follow the nine typed
    // names. Left unescaped in the spreadsheet, _x0041_ would come back as A and <r>a</r> could be
    // taken for the format's own markup.
    for (const Text name : {"_x0041_", "<r>a</r>"}) {
        names.push_back(name);
        clerk.db.insert(sector, {static_cast<int>(names.size()), name});
    }
    // One listing goes to three places. The one for the screen leaves the document that
    // clerk.printer.last() hands to save_as_pdf below.
    for (const Destination& destination : {Destination{Output::screen}, {"a.csv", "CSV"}, {"a.xlsx", "XLS"}}) {
        clerk.run([&] {
            Listing<Sector> listing{clerk.ws, "Sectores", destination};
            listing.column("Nombre", &Sector::des_sector);
            listing.run(clerk.db.walk(sector));
        });
    }
    // The file name is given beforehand, since save_as_pdf asks for it while it runs.
    clerk.ui.will_choose(clerk.folder.path_of("a.pdf"));
    save_as_pdf(clerk.ui, clerk.settings, *clerk.printer.last().document);
    // Runs a Python script with the file as its sys.argv[1] and answers the lines it prints. The
    // utf8 mode makes Python read and print UTF-8 whatever the locale of the machine.
    const auto read_with = [&](const Text& script, const Text& file) {
        return output_of_tool("/usr/bin/python3", {"-X", "utf8", "-c", script, clerk.folder.path_of(file)}).split('\n');
    };
    // A spreadsheet application reads _xHHHH_ as the character of that code.
    const QStringList sheet = read_with(
        "import sys, openpyxl, openpyxl.utils.escape as e\n"
        "for row in openpyxl.load_workbook(sys.argv[1]).active.values: print(e.unescape(row[0] or '').strip())",
        "a.xlsx");
    // A comma left unquoted would split "EL", SOL into two cells; print(*row) puts a blank between
    // cells, so the comma would be lost and the name not found.
    const QStringList csv =
        read_with("import sys, csv\nfor row in csv.reader(open(sys.argv[1])): print(*row)", "a.csv");
    const Text pdf = output_of_tool("pdftotext", {"-raw", clerk.folder.path_of("a.pdf"), "-"});
    // In the check of the PDF, width_of() below size() marks a name with a surrogate pair: "😀 Y 🧉"
    // is 5 characters in 7 units. Such names are let off there, but not in the print, the
    // spreadsheet or the CSV.
    for (const Text& name : names) {
        EXPECT_EQ(clerk.printer.last().line_with(name), name);
        EXPECT_THAT(sheet, testing::Contains(name));
        EXPECT_THAT(csv, testing::Contains(name));
        // Whether an emoji has a glyph depends on the fonts installed.
        EXPECT_TRUE(width_of(name) < name.size() || pdf.contains(name)) << name.toStdString();
    }
}

TEST(AwkwardText, IsFoundByTheEmployeesNameFilter) {
    const std::vector<Text> names{"O'HIGGINS",   "\"EL\", SOL",  "100%",    "A_B",          "C:\\N\\",
                                  "😀 Y 🧉", "<B>&AMP;</B>", "%1 ? $1", "'); DELETE --"};
    Clerk clerk;
    for (int code = 0; const Text& name : names) clerk.db.insert(person, {.cod_per = ++code, .prinom_per = name});
    clerk.launch("zorudud");
    for (const Text filter : {"'", "\"", "%", "_", "\\", "\\N", "🧉", "<B>", "?", "%1", "A%B", "1__", "' OR ''='"}) {
        decltype(clerk.column(1)) expected;
        // The comma operator advances the code for every name, found or not, so that it stays the
        // one the name was inserted with. The codes are compared in order, so the list must also
        // come sorted by them.
        for (int code = 0; const Text& name : names)
            if (++code, name.contains(filter)) expected.push_back(Text::number(code));
        EXPECT_EQ(clerk.fill("Nombre ::", filter).fill("Egreso =", "0").tab().column(1), expected)
            << filter.toStdString();
    }
}

// A catalogue of the payroll whose list filters on a name: stores a row of it with a code and as much of a name as
// the field takes, and answers what was stored and what reads back.
struct NamedList {
    const char* program;
    // The label of the filter's field exactly as the screen writes it, blanks between the colons
    // included, for fill() finds the field by it.
    const char* filter;
    // The first of the pair is the name as it was last tried, the second the name as the table
    // gives it back.
    std::function<std::pair<Text, Text>(Database&, int code, const Text& name)> store;
    // Whether the filter turns what is typed into capitals. It decides what the test expects: ú
    // finds ÑANDÚ where it does, and nothing where it does not.
    bool in_capitals = true;
};

// The table is held by reference and must outlive the NamedList; the two member pointers are
// copied.
template <class Row, class Code>
NamedList named_list(const char* program, const char* filter, const Table<Row>& table, Code Row::*code, Text Row::*name,
                     bool in_capitals = true) {
    return {program, filter,
            [&table, code, name](Database& db, int number, Text text) {
                Row row{};
                row.*code = static_cast<Code>(number);
                // The insert is the loop's condition: while it fails because the name does not
                // fit, one unit is chopped and it is tried again. In a field of 8, "EL", SOL with
                // its quotes has 9 characters, fails once and is stored without its L. Any other
                // failure ends the loop with nothing stored, and shows as a difference in what is
                // read back.
                for (row.*name = text; failure_of([&] { db.insert(table, row); }).contains("no cabe");)
                    (row.*name).chop(1);
                return std::pair{row.*name, db.find_or_blank(table, row.*code).*name};
            },
            in_capitals};
}

TEST(AwkwardText, IsStoredAsItIsAndFoundByEveryNameFilterOfThePayroll) {
    // What a clerk may type: the filters upper-case it, so the names are stored so.
    const std::vector<Text> names{"O'HIGGINS", "\"EL\", SOL", "100%", "A_B",    "C:\\N\\", "  ÑANDÚ  ",
                                  "ЖУК 😀",     "%1 ? $1",     "",     "'); --", "ÇA ÉTÉ"};
    const std::vector<NamedList> lists{
        named_list("wtracar", "Nombre ::", cargos, &Cargos::cod_cargo, &Cargos::des_cargo),
        named_list("wtrahora", "Nombre ::", horari, &Horari::cod_horari, &Horari::deshorario),
        named_list("wtraptra", "Detalle   : :", platra, &Platra::codpltra, &Platra::despltra),
        named_list("wtraestu", "Nombre ::", estudi, &Estudi::ecscod, &Estudi::ecsdet),
        named_list("wtranufa", "Nombre ::", nucfam, &Nucfam::nufacod, &Nucfam::nufadet),
        named_list("wtraobr", "Nombre : :", obras, &Obras::obrcod, &Obras::obrnomin),
        named_list("wtramut", "Nombre ::", mutual, &Mutual::cod_mutual, &Mutual::des_mutual),
        named_list("wtrapol", "Poliza    ::", poliza, &Poliza::cod_pol, &Poliza::des_pol),
        named_list("wtrapol", "Carpeta ::", poliza, &Poliza::cod_pol, &Poliza::car_pol, false),
        named_list("winasi", "Descripción  ::", inasis, &Inasis::codinas, &Inasis::desinas),
        named_list("wtrahyd", "Detalle     ::", habyde, &Habyde::cod_hade, &Habyde::des_hade),
        named_list("wtesycen", "Detalle ::", esce, &Esce::codeyc, &Esce::deseyc),
    };
    const std::vector<Text> filters{"'", "\"",  "%",   "_", "\\", "Ñ",         "ú", "Ж",
                                    "😀", "  Ñ", "Ú  ", "É", "%1", "' OR ''='", ""};
    // Each list has a clerk of its own, because wtrapol appears twice and both times stores the
    // codes 11 to 21 in the same table.
    for (const NamedList& list : lists) {
        Clerk clerk;
        std::map<Text, Text> stored;  // by code
        for (int code = 11; const Text& name : names) {
            // Text is kept without its trailing blanks.
            const auto [typed, kept] = list.store(clerk.db, code, name);
            EXPECT_TRUE(name.startsWith(typed) && typed.size() >= std::min<qsizetype>(name.size(), 8)) << list.program;
            EXPECT_EQ(kept, without_trailing_blanks(typed)) << list.program;
            stored[Text::number(code++)] = kept;
        }
        clerk.launch(list.program);
        for (const Text& filter : filters) {
            std::set<Text> expected, shown;
            // What is expected is worked out from the names as stored, which may have been
            // shortened, not from those given. The filter loses its trailing blanks as the names
            // do, so "Ú  " still finds ÑANDÚ, while the leading blanks of "  Ñ" count.
            for (const auto& [code, name] : stored)
                if (name.contains(without_trailing_blanks(list.in_capitals ? filter.toUpper() : filter)))
                    expected.insert(code);
            // Screens place the code in different columns, so each cell is looked at and those
            // that equal a stored code are gathered. A number of another column that happened to
            // equal a code would count as shown.
            for (const auto& row : clerk.fill(list.filter, filter).key("F5").rows())
                for (const Text& cell : row)
                    if (stored.contains(cell)) shown.insert(cell);
            EXPECT_EQ(shown, expected) << list.program << " " << list.filter << " [" << filter.toStdString() << "]";
        }
        leave_all_screens(clerk);
    }
}

// Every name and description is as long as it can be.
void spoil_names(Database& db) {
    for (const TableSchema* table : declared_tables()) {
        for (const Column& column : table->columns()) {
            // set_all gives one value to all rows, which a unique index would refuse from the
            // second row on; columns that belong to one are left alone, and so are those narrower
            // than 15.
            const bool is_unique = std::ranges::any_of(table->indexes(), [&](const Index& index) {
                return index.unique && std::ranges::count(index.members, column.member) > 0;
            });
            if (column.type.kind == ValueKind::text && column.type.width >= 15 && !is_unique)
                db.rows(*table).set_all(column.member, awkward_of(column.type.width));
        }
    }
}

// As much of the text as the field takes. A number or a date takes none, and is given a likely value if it has none.
void paste_into_focus(Clerk& clerk) {
    auto* const editor = qobject_cast<QLineEdit*>(clerk.active_window()->focusWidget());
    if (!editor || editor->isReadOnly()) return;
    clerk.act([editor] {
        Text pasted = editor->text();
        if (pasted.toDouble() == 0 && !pasted.contains('/'))
            pasted = editor->placeholderText().isEmpty() ? "1" : "010126";
        // The text grows by a character until the validator refuses it, and the last accepted one
        // is kept: a field of 8 refuses the ninth. A number field refuses the emoji at once and
        // keeps the value chosen above. Without a validator nothing is tried.
        for (int width = 1, cursor = 0; width < 300; ++width) {
            Text longer = awkward_of(width);
            if (!editor->validator() || editor->validator()->validate(longer, cursor) == QValidator::Invalid) break;
            pasted = longer;
        }
        editor->selectAll();
        editor->insert(pasted);
    });
}

// An ASSERT leaves only this function, so a caller that tours twice goes on to its second tour
// even if the first could not load its sample.
void tour_the_menu_pasting(const std::function<void(Clerk&)>& paste) {
    Clerk clerk;
    store_small_books(clerk.db);
    set_up(clerk.ws);
    ASSERT_TRUE(load_sample(clerk.ws));  // its payroll, whose screens must see the names too
    const std::set<Text> programs = programs_on_the_menu(clerk.db);
    // Comes after the books are filled, since it changes only rows that exist, and after the
    // programs are read from those same books, whose texts it overwrites.
    spoil_names(clerk.db);

    for (const Text& program : programs) {
        // The time of a hang is each screen's, however long the whole tour takes on a busy machine.
        fails_if_it_hangs_for(std::chrono::seconds{120});
        QStringList said;
        // The argument is there for its effect: clerk.key(...) acts first, then the boxes it
        // raised are noted and answered with No. The answer tells whether a screen is still open,
        // so a chain of && stops where a program has closed.
        const auto hear = [&](Clerk&) {
            said << dismiss_boxes(clerk, Answer::no);
            return !clerk.caption().isEmpty();
        };
        // As it opens; then with the text in every field, of the screen itself and of the one that adds a row.
        if (hear(clerk.launch(program)) && hear(clerk.key("F5")) && hear(clerk.key("F3"))) hear(clerk.confirm());
        said << leave_all_screens(clerk);
        for (const char* opening : {"F5", "F6"}) {
            if (!hear(clerk.launch(program)) || !hear(clerk.key(opening))) continue;
            // Twelve fields at most, because Tab may come round to the first field again and would
            // never end the loop. A paste can raise a box or close the screen, so hear() comes
            // before each Tab.
            for (int field = 0; field < 12 && hear(clerk); ++field) {
                paste(clerk);
                if (hear(clerk)) clerk.tab();
            }
            if (hear(clerk) && hear(clerk.key("F5"))) hear(clerk.confirm());
            said << leave_all_screens(clerk);
        }
        EXPECT_THAT(said.filter(QRegularExpression{"Error interno|Error en la base|no cabe"}), IsEmpty())
            << program.toStdString();
    }
    // Programs that closed as soon as they opened would say nothing wrong either; more than ten
    // printouts show that the tour got as far as printing.
    EXPECT_GT(clerk.printer.printouts.size(), 10u);
}

// The largest number that the field takes, and the smallest. Text takes none.
void paste_extreme_number_into_focus(Clerk& clerk, bool negative) {
    auto* const editor = qobject_cast<QLineEdit*>(clerk.active_window()->focusWidget());
    if (!editor || editor->isReadOnly() || !editor->validator()) return;
    clerk.act([editor, negative] {
        int cursor = 0;
        Text probe = "A";
        // A validator that does not refuse a letter belongs to a text field, which is left as it
        // is.
        if (editor->validator()->validate(probe, cursor) != QValidator::Invalid) return;
        Text pasted;
        // A field of four digits accepts 9, 99, 999 and 9999 and refuses 99999, so 9999 is pasted.
        // Only Invalid stops the growth: a value the validator calls Intermediate, such as one out
        // of range, is pasted too. A field that takes no sign refuses -9 at once, leaving nothing
        // to paste.
        for (Text longer = negative ? "-9" : "9"; longer.size() < 30; longer += '9') {
            if (editor->validator()->validate(longer, cursor) == QValidator::Invalid) break;
            pasted = longer;
        }
        if (pasted.isEmpty()) return;
        editor->selectAll();
        editor->insert(pasted);
    });
}

TEST(AwkwardText, UpsetsNoScreenOfTheMenu) {
    tour_the_menu_pasting(paste_into_focus);
}

// Each tour fills books of its own, so the negative numbers do not meet what the positive ones
// left.
TEST(AwkwardNumbers, UpsetNoScreenOfTheMenu) {
    tour_the_menu_pasting([](Clerk& clerk) { paste_extreme_number_into_focus(clerk, false); });
    tour_the_menu_pasting([](Clerk& clerk) { paste_extreme_number_into_focus(clerk, true); });
}

}  // namespace
}  // namespace qev
