// The database's check, its backups, and the copy of rows between tables.
#include <QFile>

#include "platform/core/settings.h"
#include "small_tables.h"

namespace qev {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class Upkeep : public TablesTest {
protected:
    Upkeep() { stock(3); }

    // The folder and the database come from the base class, which is built first, so this
    // initializer and the constructor's body may both use them.
    Settings settings{folder.path()};
};

TEST_F(Upkeep, TheCheckRebuildsIndexesAndMakesAgainThoseThatAreMissing) {
    // A sound database gives no problems, so the one expected below can only come from the dropped
    // index.
    EXPECT_THAT(db.check_and_reindex({&item, &remark}).problems, IsEmpty());
    db.execute("DROP INDEX bydate");
    // The index is listed as a problem even though the same call has already made it again, as the
    // check after this one confirms.
    EXPECT_THAT(db.check_and_reindex({&item, &remark}).problems,
                ElementsAre("El índice BYDATE de la tabla item faltaba o no era el declarado; se hizo de nuevo."));
    EXPECT_FALSE(db.lacks_any({&item, &remark}));
}

TEST_F(Upkeep, ABackupIsReadBackAndMustHoldEveryTable) {
    const Text copy = folder.path_of("copia");
    db.back_up(settings, copy, {&item, &remark});
    EXPECT_TRUE(QFile::exists(copy));
    // An existing file is refused, even for another list of tables, rather than written over.
    EXPECT_THAT(failure_of([&] { db.back_up(settings, copy, {&item}); }).toStdString(), HasSubstr("Ya existe"));

    // A declared table that the database lacks is missing from the copy, which is then not kept.
    const Table<Item> absent{"absent", 0, {field(&Item::code, "code", number(6))}, {key(ITEM, {&Item::code})}};
    // Another path is needed: at the first one the refusal of an existing file would hide the
    // failure looked for here.
    const Text partial = folder.path_of("parcial");
    EXPECT_THAT(failure_of([&] {
                    db.back_up(settings, partial, {&item, &absent});
                }).toStdString(),
                HasSubstr("A la copia le falta la tabla absent."));
    EXPECT_FALSE(QFile::exists(partial));
    EXPECT_EQ(db.is_file(), !testing_on_postgresql());
}

TEST_F(Upkeep, RowsAreCopiedByTheColumnsThatBothTablesHave) {
    db.create_like(item, "spare");
    db.execute("ALTER TABLE spare DROP COLUMN name");
    EXPECT_EQ(db.copy_rows(item, "spare"), 3);
    // Read by plain SQL, since item's declaration names a column that spare no longer has.
    std::vector<int> copied;
    db.select("SELECT code FROM spare ORDER BY code", {}, [&](const SqlRow& row) { copied.push_back(row.integer(0)); });
    EXPECT_THAT(copied, ElementsAre(1, 2, 3));
    EXPECT_THAT(failure_of([&] { db.copy_rows(item, "nowhere"); }).toStdString(), HasSubstr("No existe la tabla"));
}

}  // namespace
}  // namespace qev
