// The conversions, each on its table as an older program left it.
#include <gmock/gmock.h>

#include <QStringList>

#include "programs/database_maintenance.h"
#include "schema/banks.h"
#include "schema/chart.h"
#include "schema/employees.h"
#include "schema/folders.h"
#include "schema/geography.h"
#include "schema/journal.h"
#include "schema/payroll_preferences.h"
#include "schema/site.h"
#include "schema/users.h"
#include "support/test_station.h"

namespace qev {
namespace {

struct Member {
    const Program<void()>& program;
    const TableSchema& table;
    // Must be spelled as the table declares the column: the test drops it by this name, looks it
    // up again by this name, and compares every other column.
    const char* added;  // blank when the older layout had every field
};

// Two rows, each field filled.
void stock(Database& db, const TableSchema& table) {
    // The rows differ in every column, so a key on any of them holds no duplicate. Row 1 gets the
    // number 1, the date 1 December 2026 and text of the letter b; row 2 gets 2, 2 December and
    // the letter c.
    for (int row = 1; row <= 2; ++row) {
        Values values;
        for (const Column& column : table.columns()) {
            const FieldType type = column.type;
            if (type.kind == ValueKind::number) {
                values.push_back(Decimal{row});
            } else if (type.kind == ValueKind::date) {
                values.push_back(date_from_ymd(2026, 12, row));
            } else {
                // Text fills its column up to 60 characters, so a width of 10 gives ten letters; a
                // width of 0 gives 60.
                values.push_back(Text(type.width > 0 ? std::min(type.width, 60) : 60, QChar('a' + row)));
            }
        }
        const std::shared_ptr<void> stored = table.blank_row();
        table.assign(stored.get(), values);
        db.insert_rows(table, {stored.get()});
    }
}

std::int64_t count(Database& db, const Text& sql) {
    // Stays -1 when the query yields no row, so that this is not taken for a count of zero.
    std::int64_t found = -1;
    db.select(sql.toUtf8().constData(), {}, [&](const SqlRow& row) { found = row.big_integer(0); });
    return found;
}

TEST(Conversions, EachCarriesEveryRowOfItsOlderTableIntoTheNewLayoutWithTheAddedFieldBlank) {
    const std::vector<Member> members{
        {c1, dbbanc, "bcobic"},   {c2, bctas, "bctadesc"},  {c3, imputa, "yrubrcod"},     {c6, audito, ""},
        {c26, paises, "paimtss"}, {c28, rubros, "ordoaf1"}, {c34, usuari, "usuapwdfec"},  {c53, person, ""},
        {c94, syjpre, ""},        {c122, cabast, ""},       {c137, folder, "carpultlin"}, {c141, qevdef, ""},
    };
    for (const Member& member : members) {
        SCOPED_TRACE(member.table.name());
        // A station for each member, so that no conversion meets the tables of the one before.
        TestStation here;
        Database& db = here.db;
        stock(db, member.table);
        const Text name = member.table.name();
        const Text added = member.added;
        // The rows go in under the current layout and the column is dropped afterwards, which
        // leaves the table as an older program had it, with its rows.
        if (!added.isEmpty()) db.execute(("ALTER TABLE " + name + " DROP COLUMN " + added).toUtf8().constData());
        // The table's number is padded to four digits, so a table numbered 7 gives reorg0007. The
        // program is handed only the workstation, so it has to find both tables by name.
        const Text reorg = Text{"reorg%1"}.arg(member.table.number(), 4, 10, QChar{'0'});
        db.create_like(member.table, reorg);

        member.program(here.ws);
        // EXCEPT below sees only rows that the new table lacks. This count catches a row added or
        // carried twice.
        EXPECT_EQ(count(db, "SELECT count(*) FROM " + reorg), 2);
        QStringList kept;
        for (const Column& column : member.table.columns())
            if (column.name != added) kept << column.name;
        EXPECT_EQ(count(db, "SELECT count(*) FROM (SELECT " + kept.join(", ") + " FROM " + name + " EXCEPT SELECT " +
                                kept.join(", ") + " FROM " + reorg + ") differing"),
                  0);
        if (!added.isEmpty()) {
            const Column& column =
                *std::ranges::find_if(member.table.columns(), [&](const Column& each) { return each.name == added; });
            // The blank as an SQL literal: 0 for a number and '' for text, while a date is '' in a
            // file and '-infinity' on a server.
            const Text blank = column.type.kind == ValueKind::number ? "0"
                               : column.type.kind == ValueKind::date ? (db.is_file() ? "''" : "'-infinity'")
                                                                     : "''";
            EXPECT_EQ(count(db, "SELECT count(*) FROM " + reorg + " WHERE " + added + " <> " + blank), 0);
        }
    }
}

}  // namespace
}  // namespace qev
