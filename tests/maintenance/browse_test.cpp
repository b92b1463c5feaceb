// A table looked at by name.
#include <gmock/gmock.h>

#include "programs/database_maintenance.h"
#include "schema/liquidation.h"
#include "support/clerk.h"

namespace qev {
namespace {

TEST(Browse, ListsOnlyADeclaredTableNamedInAnyCaseAndRefusesAnyOtherName) {
    Clerk clerk;
    clerk.db.insert(sueuni, {"MEN", day("30/11/2026"), 12, 3, 40, 41});
    Text asked;
    clerk.stand_in(xbrowse, [&](Workstation&, Text& name) {
        asked = name;
        throw Failure{"visto"};
    });
    clerk.launch("wbrowse").type("sueuni").enter().expect_error("visto");
    // The console hands the name over in capitals, filled with blanks to eight characters.
    EXPECT_EQ(asked, "SUEUNI  ");

    TestStation station{clerk.folder};
    for (const char* name : {"", "sueunix", "sueuni; drop table sueuni", "qevfoo"}) {
        Text typed = name;
        EXPECT_EQ(failure_of([&] { xbrowse(station.ws, typed); }), "No existe el archivo " + Text{name});
    }
    Text typed = " SueUni  ";
    xbrowse(station.ws, typed);
    const Printout shown = station.printer.last();
    EXPECT_EQ(shown.title(), "Archivo SUEUNI");
    EXPECT_EQ(shown.output, Output::screen);
    EXPECT_TRUE(shown.contains("MEN")) << shown.lines().size();
    // The row survives the name that carried a DROP TABLE.
    EXPECT_EQ(clerk.db.walk(sueuni).all().size(), 1U);
}

TEST(Browse, ShowsEveryDeclaredTableHoweverWide) {
    TestStation station;
    for (const TableSchema* table : declared_tables()) {
        const std::shared_ptr<void> blank = table->blank_row();
        // A blank row gives each table a line to lay out.
        station.db.insert_rows(*table, {blank.get()});
        Text name = table->name();
        EXPECT_EQ(failure_of([&] { xbrowse(station.ws, name); }), "(no failure)") << table->name();
    }
}

}  // namespace
}  // namespace qev
