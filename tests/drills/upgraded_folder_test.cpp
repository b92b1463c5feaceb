// A folder left by an older program, with payroll rows, brought to this one's tables while things go wrong: another
// workstation is open, the disk fills, or the upgrade is killed halfway. It is refused or done whole, never half.
#include <csignal>
#include <cstring>
#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFileInfo>

#include "maintenance/table_upgrade.h"
#include "platform/core/settings.h"
#include "schema/employees.h"
#include "schema/timecards.h"
#include "schema/users.h"
#include "schema/work_catalogs.h"
#include "startup/workstation_claim.h"
#include "support/test_station.h"

namespace qev {
namespace {

using testing::HasSubstr;

// Makes a current folder look old, then runs upgrade_company() on it under adverse conditions. The
// fixture fills the tables, strips them to a few columns, rebuilds phores with a narrower comment
// and keeps what held() reads in before. After each failed or killed attempt is_older() must still
// be true and held() equal to before; after the one that succeeds, is_older() turns false and
// held() is still the same.
const Text succeeded = "(no failure)";

// Without the columns that it lacks, and without the indexes that might need them.
void drop_columns(Database& db, const TableSchema& table, const std::set<Text>& kept) {
    // Indexes go first, because SQLite refuses to drop a column that an index uses. The key stays,
    // recognized by its address, so kept must include its columns.
    for (const Index& index : table.indexes()) {
        if (&index == &table.key()) continue;
        const Text tag = Text{index.name}.toLower();
        // An index may be stored under its bare tag or with the table's name before it; IF EXISTS
        // lets the wrong guess pass.
        for (const Text& name : {tag, Text{table.name()} + '_' + tag})
            db.execute(("DROP INDEX IF EXISTS \"" + name + '"').toUtf8().constData());
    }
    for (const Column& column : table.columns()) {
        if (!kept.contains(column.name))
            db.execute(Text{"ALTER TABLE %1 DROP COLUMN %2"}.arg(table.name(), column.name).toUtf8().constData());
    }
}

// What an older folder holds, in the columns that it had; the same before an upgrade and after it.
const std::pair<const char*, int> held_columns[] = {
    {"SELECT cod_per, cod_local, cod_horari FROM person ORDER BY cod_per", 3},
    {"SELECT cod_per, feceos FROM pfeces ORDER BY cod_per, feceos", 2},
    {"SELECT cod_per, feceos, peos, phoras, pminut, marememo FROM phores ORDER BY cod_per, feceos, peos, phoras", 6},
    {"SELECT cod_horari, perdia, desdia FROM disem ORDER BY cod_horari, perdia", 3},
};

// Each test starts from its own older folder, built by the constructor, with here as the
// workstation that upgrades it.
class UpgradedFolder : public testing::Test {
protected:
    UpgradedFolder() {
        db.insert_all(login, {{.logiwkst = here.ws.name}, {.logiwkst = "PUESTO2"}});
        db.insert(horari, {.cod_horari = 1, .deshorario = "OFICINA"});
        for (int day = 1; day <= 7; ++day) db.insert(disem, {.cod_horari = 1, .perdia = day, .desdia = "DIA"});
        for (int code = 1; code <= 30; ++code)
            db.insert(person, {.cod_per = code, .prinom_per = "ANA", .cod_local = code % 3, .cod_horari = 1});
        for (int code = 1; code <= 30; ++code) db.insert(pfeces, {code, day("01/06/2026"), 1});
        // The columns kept are those that held() reads, so that its queries run both before the
        // upgrade and after it.
        drop_columns(db, person, {"cod_per", "cod_local", "cod_horari"});
        drop_columns(db, pfeces, {"cod_per", "feceos"});

        // The comment of a mark was narrower.
        std::vector<Column> columns = phores.columns();
        for (Column& column : columns)
            if (std::strcmp(column.name, "marememo") == 0) column.type.width = 20;
        db.execute("DROP TABLE phores");
        // Same name, number and indexes as the current table; only the width of marememo differs.
        const Table<Phores> narrower{"phores", phores.number(), columns, phores.indexes()};
        db.upgrade({&narrower});
        for (int code = 1; code <= 30; ++code) {
            db.insert_all(
                narrower,
                {{.cod_per = code, .feceos = day("01/06/2026"), .peos = "E", .phoras = 8},
                 {.cod_per = code, .feceos = day("01/06/2026"), .peos = "S", .phoras = 12, .marememo = "AL BANCO"}});
        }
        here.clock.set(day("28/12/2026"));
        // Taken last, once the rows are in and the columns gone, as the state that every failed
        // attempt must leave.
        before = held();
        EXPECT_TRUE(is_older());
    }

    // Flattens the rows into texts that compare with ==: person 3 becomes "3|0|1". Each query's
    // own text goes before its rows, so that rows of one table cannot pass for another's.
    std::vector<Text> held() {
        std::vector<Text> rows;
        for (const auto& [sql, columns] : held_columns) {
            rows.emplace_back(sql);
            db.select(sql, {}, [&](const SqlRow& row) {
                rows.push_back(row.text(0));
                for (int column = 1; column < columns; ++column) rows.back() += '|' + row.text(column);
            });
        }
        return rows;
    }
    bool is_older() { return db.lacks_any({&person, &pfeces, &phores}); }

    // Must stay declared before db, which is a reference into it and is initialized next.
    TestStation here;
    Database& db = here.db;
    std::vector<Text> before;
};

TEST_F(UpgradedFolder, IsRefusedWhileAnotherWorkstationIsOpenNamingIt) {
    TestStation there{here.folder, "PUESTO2"};
    // Keeps PUESTO2 claimed until the release below, after which the same upgrade must go through.
    RecordLock running = claim_workstation_name(there.ws);
    EXPECT_THAT(failure_of([&] { upgrade_company(here.ws); }).toStdString(), HasSubstr("QEV está abierto en PUESTO2."));
    EXPECT_TRUE(is_older());
    EXPECT_EQ(held(), before);

    running.release();
    const std::vector<Text> lines = upgrade_company(here.ws);
    EXPECT_TRUE(std::ranges::any_of(lines, [](const Text& line) { return line.startsWith("phores: reconstruida"); }));
    EXPECT_FALSE(is_older());
    EXPECT_EQ(held(), before);
    // 254 characters, where the older column was 20 wide: the comment has its full width again.
    db.insert(phores, {.cod_per = 1, .feceos = day("02/06/2026"), .peos = "S", .marememo = Text{"A"}.repeated(254)});
}

TEST_F(UpgradedFolder, ThatDoesNotFitLeavesTheFolderAsItWas) {
    if (testing_on_postgresql()) GTEST_SKIP() << "The server writes its own files, out of this process's limits";
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // A write past the limit raises SIGXFSZ, which would end the process; ignored, the write fails
    // with an error that the program can report.
    std::signal(SIGXFSZ, SIG_IGN);
    QDir copies{here.ws.settings.path_of("copias")};
    // First the backup does not fit; past the size of the database it does, and then what the upgrade writes does not.
    // The log still holds what the set-up wrote, and what the upgrade writes goes after it.
    const rlim_t size = QFileInfo{here.folder.path_of("qev.sqlite")}.size(),
                 taken = size + QFileInfo{here.folder.path_of("qev.sqlite-wal")}.size();
    int failed_after_the_backup = 0;
    rlim_t room = 0;
    // Long steps up to taken, then short ones of 2048 bytes, to fail at many points of the
    // upgrade. With taken at 300,000 the room goes 0, 100,001, 200,002, 300,000, 302,048.
    for (Text failure;; room = room < taken ? std::min(taken, room + 1 + taken / 3) : room + 2048) {
        ASSERT_LT(room, 4 * taken) << "it never fits";
        // Clears the copy of the try before, so that a file found below is this try's.
        copies.removeRecursively();
        const rlimit small{room, usual.rlim_max};
        // Only the soft limit is lowered; with the hard one untouched, the process may raise it
        // again.
        setrlimit(RLIMIT_FSIZE, &small);
        failure = failure_of([&] { upgrade_company(here.ws); });
        // The limit holds for the whole process, so it is lifted before anything else writes, this
        // test's own output included.
        setrlimit(RLIMIT_FSIZE, &usual);
        if (failure == succeeded) break;
        ASSERT_TRUE(failure.contains("disco")) << failure.toStdString();
        ASSERT_TRUE(is_older()) << room;
        ASSERT_EQ(held(), before) << room;
        // A backup is whole or absent.
        const QStringList copy = copies.entryList(QDir::Files);
        ASSERT_LE(copy.size(), 1);
        if (copy.size() == 1) {
            ++failed_after_the_backup;
            // A whole copy may be somewhat smaller than the database, hence the tenth of slack.
            ASSERT_GE(QFileInfo{copies.filePath(copy.front())}.size(), size * 9 / 10) << room;
        }
    }
    // At least one failure came with the backup already made, so the upgrade's own writes were cut
    // short too.
    EXPECT_GT(failed_after_the_backup, 0);
    EXPECT_FALSE(is_older());
    EXPECT_EQ(held(), before);
}

TEST_F(UpgradedFolder, KilledAtAnyWriteLeavesItOlderAndWholeAndHoldsNothing) {
    int kills = 0;
    // Tries every count up to 8, then widens the steps: 10, 12, 14, 16, 19.
    for (int allowed = 0;; allowed += 1 + allowed / 8) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // The child opens its own station, since an SQLite connection must not be used across
            // a fork.
            TestStation there{here.folder};
            int writes = 0;
            there.db.before_write = [&] {
                // Dies just before write number allowed + 1: with 0, before the first. SIGKILL
                // runs no destructors, so nothing is rolled back or released by the program
                // itself.
                if (writes++ == allowed) raise(SIGKILL);
            };
            const Text failure = failure_of([&] { upgrade_company(there.ws); });
            // Leaves without running destructors or exit handlers, which here would be those of
            // the parent's fixture and test runner.
            _exit(failure == succeeded ? EXIT_SUCCESS : EXIT_FAILURE);
        }
        int status = 0;
        waitpid(child, &status, 0);
        // A normal exit means that the upgrade ended within the allowed writes, which ends the
        // loop; a kill leads to the checks below.
        if (WIFEXITED(status)) {
            ASSERT_EQ(WEXITSTATUS(status), EXIT_SUCCESS);
            break;
        }
        ++kills;
        ASSERT_TRUE(is_older()) << allowed;
        ASSERT_EQ(held(), before) << allowed;
    }
    EXPECT_GT(kills, 5);
    EXPECT_FALSE(is_older());
    EXPECT_EQ(held(), before);
    // The dead claimed every workstation's name: none is left claimed.
    TestStation there{here.folder, "PUESTO2"};
    EXPECT_TRUE(static_cast<bool>(claim_workstation_name(there.ws)));
}

}  // namespace
}  // namespace qev
