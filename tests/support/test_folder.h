// A temporary working folder with a database of its own, on the engine that QEV_TEST_ENGINE names: "sqlite" (the
// default) or "postgresql", whose server is that of PGHOST, PGPORT and PGUSER (see scripts/with-postgres).
#pragma once

#include <memory>

#include <QDir>
#include <QTemporaryDir>

#include "platform/tables/database.h"
#include "support/testing.h"

namespace qev {

bool testing_on_postgresql();

class TestFolder {
public:
    enum class Tables { all_declared, none };

    // The tables are empty.
    explicit TestFolder(Tables tables = Tables::all_declared);
    // With a copy of the tables, which nobody may have open.
    explicit TestFolder(const TestFolder& original);
    // With empty tables, in a folder that ends as `named` says, as "2026/plata": named as people name theirs.
    explicit TestFolder(const Text& named);
    ~TestFolder();

    Text path() const { return path_; }
    Text path_of(const Text& name) const { return QDir{path_}.filePath(name); }
    void write(const Text& name, const QByteArray& contents) const;
    QByteArray read(const Text& name) const;

    // Opens the folder's database in `db`.
    void open(Database& db) const;
    // Copies into qev.sqlite what its log holds, as the last workstation to close does, so that the file alone holds
    // every commit. Nobody may be reading meanwhile.
    void fold_log_into_file() const;
    // Runs the SQL statements on qev.sqlite in a process of its own, which is then killed: what they committed stays in
    // the log, as a workstation killed leaves it.
    void commit_and_die(const QStringList& statements) const;

private:
    class ServerDatabase;

    static const TestFolder& model();
    void create_tables() const;
    void copy_tables(const TestFolder& original);
    void create_server_database(const Text& original);

    QTemporaryDir folder_;
    Text path_ = folder_.path();
    std::unique_ptr<ServerDatabase> server_database_;
};

}  // namespace qev
