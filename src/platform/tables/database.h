// The shared tables: SQLite in the working folder, or a PostgreSQL server.
//
// A busy database is waited for, with a message, until the user presses Esc (Cancelled). Esc also stops a statement
// that runs, once the user confirms that the program is to be cancelled: Cancelled again, and its transaction undone.
// Anything else that goes wrong is a Failure in plain Spanish, and undoes the transaction in which it happened.
#pragma once

#include <chrono>
#include <functional>

#include "platform/core/failure.h"
#include "platform/tables/record_lock.h"
#include "platform/tables/sql.h"
#include "platform/tables/walk.h"

namespace qev {

namespace engine {
struct Statement;
}

class Clock;
class Settings;
class Ui;

class DuplicateKey : public Failure {
public:
    DuplicateKey() : Failure{"Ya existe el registro"} {}
};

class MissingRow : public Failure {
public:
    MissingRow() : Failure{"No se encontro el registro"} {}
};

// A declared column that its stored table lacks.
struct MissingColumn {
    const TableSchema* table;
    const Column* column;
};

// The database, or the user, allows reading only.
class ReadOnly : public Failure {
public:
    ReadOnly() : Failure{"No hay permiso para usar o modificar la base de datos. La operación no se realizó."} {}
    // `shut` says which files shut this user out, and what to run.
    explicit ReadOnly(const Text& shut)
        : Failure{"No hay permiso para usar o modificar la base de datos. La operación no se realizó.\n" + shut},
          shut_{shut} {}
    const Text& shut() const noexcept { return shut_; }

private:
    Text shut_;
};

// The columns of a selection typed by a person.
struct TypedColumns {
    std::vector<Text> names;
    std::vector<FieldType> types;
};

class Database {
public:
    explicit Database(Ui& ui);
    ~Database();

    // Opening. Only create_local ever makes a database.

    // Whether the working folder has a database that holds `witness`; if so, it is now open. A folder that has one and
    // whose qev.ini names a server is refused: which of the two is the company is no guess to make.
    bool open_local(const Settings& settings, const TableSchema& witness);
    void create_local(const Settings& settings);
    // Opens the server that qev.ini names, or fails saying why.
    void connect(const Settings& settings);
    bool is_open() const;
    bool has_table(const TableSchema& table);
    // The workstation's name, which those who wait for it to write are told where the database does not say it.
    void set_workstation(const Text& name);

    // The stored tables against their declarations, in one look at the database's catalogue. What the stored tables
    // have and no declaration names is left alone: a newer program may have added it.

    // Whether some table, column or index of `tables` is missing.
    bool lacks_any(const std::vector<const TableSchema*>& tables);
    // Refuses a company whose tables are older than this program, unless what seems older is damage, which it says.
    void require_current(const std::vector<const TableSchema*>& tables);
    // Of the tables that exist.
    std::vector<MissingColumn> missing_columns(const std::vector<const TableSchema*>& tables);
    // Adds the tables, columns and indexes that are missing, in the transaction that is open if there is one. An added
    // column is blank in the stored rows, and checked for width as if it had been there from the start.
    void create_missing(const std::vector<const TableSchema*>& tables);
    // Like create_missing, and rebuilds in place, with every row, a stored table whose widths or checks differ from
    // its declaration. Refuses, naming table and column, a narrower text, a changed kind, and a column that the
    // declaration no longer has but that holds data: nothing is ever cut. Answers a line for each table changed.
    // `copy` fills each new table, made empty with the declared layout under a name of its own, from the old one; by
    // default with copy_rows.
    using Copier = std::function<void(const TableSchema& table, const Text& into)>;
    std::vector<Text> upgrade(const std::vector<const TableSchema*>& tables, const Copier& copy = {});
    // Copies every row of `table`, in key order, into the stored table `into`: the columns that both have, and no
    // others, which keep the blank value. Answers the rows copied.
    std::int64_t copy_rows(const TableSchema& table, const Text& into);
    // Makes an empty table, without indexes, with the declared layout of `table` under the name `name`.
    void create_like(const TableSchema& table, const Text& name);

    // Upkeep.

    // Whether the company is a file of this machine, rather than a server's.
    bool is_file() const;
    // What the check did, in plain words: what it looked at, where that hangs on what the database has, else blank;
    // and the problems found, none when all was sound.
    struct CheckReport {
        Text looked_at;
        std::vector<Text> problems;
    };
    // Checks the stored data, rebuilds the indexes of `tables`, then adds those that they lack.
    CheckReport check_and_reindex(const std::vector<const TableSchema*>& tables);
    // Refuses a database whose structure is damaged, saying so and what to do; nothing more is written to it
    // afterwards. On a file of this machine the quick check reads every page once, and the whole one also compares
    // each index with its table and finds what only the declarations of the tables show. On a server, whose
    // workstations open it often, the quick check looks at nothing; the whole one reads every index and every table,
    // checking each index page by page where the server can. Answers what it looked at, where that hangs on the
    // database.
    enum class Check { quick, whole };
    Text require_sound(Check check = Check::quick);
    // A copy of the whole company as of one moment, into the file `path`, new or empty, which is then read back whole
    // and must hold `tables`. A Failure says what went wrong, and leaves no copy; a damaged file is said to be
    // damaged, whatever its copy met.
    void back_up(const Settings& settings, const Text& path, const std::vector<const TableSchema*>& tables);

    // Statements typed by a person, on a server: each runs once and as it stands, with no placeholders, and must be a
    // single statement ("Ingrese una sola sentencia"). The server's refusal is a Failure in its own words. Each runs
    // on a connection of its own, so that nothing it does to its session outlives it, and as every other statement
    // does: the window is painted meanwhile, and Esc stops it.

    // On a server, the name of its user when that is a superuser, as it should not be: every workstation has its
    // password. Blank otherwise.
    Text superuser_connected();
    // Where the company is, as the set-up tells it: the file, or the server with its database and schema.
    Text place(const Settings& settings);
    // On a server, the other schemas of the company's database that hold `witness`: other companies, one of which
    // may be this folder's, where qev.ini lost or mistyped its schema line.
    std::vector<Text> other_companies(const Settings& settings, const TableSchema& witness);
    // Of a server's company whose schema lacks `witness`: where its tables were looked for, and how to get them,
    // naming the other companies of the database. Blank where the table is there, and on a file.
    Text absent_company(const Settings& settings, const TableSchema& witness);
    // What tells this company from the others whose backups may share a folder: the name that people know it by, its
    // folder's for a file of this machine, its database's and schema's on a server; and what no other company shares,
    // however alike the names: the folder's whole path, or the server's own identifier with the database and schema.
    struct Whose {
        Text name;
        Text identity;
    };
    Whose whose(const Settings& settings);
    // The role of the selections of whoever may only read: [server] lector in qev.ini, by default the server's user
    // followed by "_lector"; never the server's user.
    Text reader_role(const Settings& settings);
    // Makes the role if it can, refuses one that can write, lets it read the company's tables and no others, lets the
    // server's user end its sessions, and bounds its connections and its advisory locks. Answers what was done, and
    // what the server's administrator has to do.
    std::vector<Text> prepare_reader_role(const Settings& settings);
    // A text of a selection longer than this comes cut to it.
    static constexpr int longest_typed_text = 2000;
    // Gives `begin` the columns, then `each` the rows until it answers false, read a batch at a time in bounded memory;
    // each batch for at most a minute of `clock`, in a transaction that can only read and is then undone; as the reader
    // role, or as the server's user. Answers whether some text was cut.
    bool select_typed(const Settings& settings, const Clock& clock, const Text& sql, bool as_reader,
                      const std::function<void(const TypedColumns&)>& begin,
                      const std::function<bool(const Values&)>& each);
    // As the server's user, in one transaction with what `also` writes on the database that it is given, such as the
    // audit row: both stand or neither. It waits for other workstations as any writer does, and never runs inside a
    // transaction of this one, which it would wait for. Answers the number of rows written.
    std::int64_t change_typed(const Settings& settings, const Text& sql, const std::function<void(Database&)>& also);

    // Reading.

    template <class Row>
    std::optional<Row> find(const Table<Row>& table, const auto&... key) {
        Row row{};
        return read(table, {Value{key}...}, &row) ? std::optional{row} : std::nullopt;
    }
    // Dangling references are legal and read as blank.
    template <class Row>
    Row find_or_blank(const Table<Row>& table, const auto&... key) {
        Row row{};
        read(table, {Value{key}...}, &row);
        return row;
    }
    bool exists(const TableSchema& table, const auto&... key) { return rows(table, {Value{key}...}).any(); }

    template <class Row>
    Walk<Row> walk(const Table<Row>& table) {
        return {*this, {&table, &table.key()}};
    }
    template <class Row>
    Walk<Row> walk(const Table<Row>& table, Tag<Row> order) {
        return {*this, {&table, &table.index(order.name)}};
    }

    // Writing. A value too wide for its field is refused by name, and nothing is written. A write outside a
    // transaction is one by itself. Writes do not look at record locks: honouring them is the caller's part.

    // DuplicateKey when the key is taken; a transaction can go on after it.
    template <class Row>
    void insert(const Table<Row>& table, const std::type_identity_t<Row>& row) {
        insert_rows(table, {&row});
    }
    template <class Row>
    void insert_all(const Table<Row>& table, const std::vector<Row>& all) {
        std::vector<const void*> addresses;
        addresses.reserve(all.size());
        for (const Row& row : all) addresses.push_back(&row);
        insert_rows(table, addresses);
    }
    // Answers whether the row was new; a stored one is left as it is.
    template <class Row>
    bool insert_if_missing(const Table<Row>& table, const std::type_identity_t<Row>& row) {
        return insert_row_if_missing(table, &row);
    }
    // Writes only the fields that differ, to the row with the key of `before`. MissingRow when it is gone.
    template <class Row>
    void update(const Table<Row>& table, const Row& before, const Row& after) {
        update_row(table, table.values_of(&before), table.values_of(&after));
    }
    // Answers whether there was such a row.
    bool remove(const TableSchema& table, const auto&... key) { return rows(table, {Value{key}...}).remove_all() > 0; }

    // All of `work` or nothing. Transactions nest, and those of different workstations run one after the other.
    // `work` is run again from its start after a wait, so it must neither ask the user nor rely on running once.
    void transaction(const std::function<void()>& work);
    bool in_transaction() const;
    // Every read of `work` sees the same state of the tables. `work` runs once and neither writes nor waits for a lock.
    // Other workstations commit meanwhile, unseen.
    void snapshot(const std::function<void()>& work);
    // Before a report's first reading, which may be long. On SQLite, while the log beside the file is long, it copies
    // the log first, and waits for the readings of other workstations that keep it from doing so and began less than
    // a while ago, telling whose; it waits for no writer. Esc is heard meanwhile.
    void before_long_reading();

    // Record locks.

    // Never waits: the lock is empty when another workstation has it.
    [[nodiscard]] RecordLock try_lock(const TableSchema& table, const Values& key);
    // The same, but that a holder killed a moment ago, whose lock the database has not yet seen go, is waited for
    // that moment, in silence: so the lock is empty only while a workstation that lives has it.
    [[nodiscard]] RecordLock try_lock_from_the_living(const TableSchema& table, const Values& key);
    // Whether another workstation holds the row's lock now. Takes nothing, so that asking is in nobody's way.
    bool is_locked_elsewhere(const TableSchema& table, const Values& key);
    // These two wait, with "CABAST reservado por otro" on the status line. Inside a transaction they first roll it
    // back, since the holder may need to write, and the lock then lasts at least until the transaction ends.
    RecordLock lock_current_record(const TableSchema& table, const Values& key);
    RecordLock lock_all_records(const TableSchema& table);

    // Set-based statements.

    // Streams the rows, in constant memory, until `each` answers false. `each` may use the tables: what it asks for
    // is served between two rows, without waiting for the rest of the result. The rows are those of the tables as
    // they were when the reading began, on both engines: a write into a table that the statement reads never shows
    // in its result, and on SQLite it waits until the rest of the result has been read.
    void select_while(const char* sql, const SqlValues& values, const std::function<bool(const SqlRow&)>& each);
    void select(const char* sql, const SqlValues& values, const std::function<void(const SqlRow&)>& each);
    // Like select_while, for a statement whose best plan hangs on its values, such as one for the rows that follow a
    // key: it is planned for the values of each run. A server keeps a plan made for any values of others, which
    // may read all that follows the key to sort it.
    void select_planned_while(const char* sql, const SqlValues& values, const std::function<bool(const SqlRow&)>& each);
    // Like select_planned_while, for the statement run with each of `runs` in turn, read as one result: each run is
    // read while the rows of the one before are still being used, so that the database and the program work at once.
    void select_planned_in_turn(const char* sql, const std::vector<SqlValues>& runs,
                                const std::function<bool(const SqlRow&)>& each);
    // Answers the number of rows written.
    std::int64_t execute(const char* sql, const SqlValues& values = {});

    // For the frames, which do not know the type of the rows.

    // The rows whose key begins with `prefix`.
    RowSet rows(const TableSchema& table, const Values& prefix = {});
    bool read(const TableSchema& table, const Values& key, void* row);
    void insert_rows(const TableSchema& table, const std::vector<const void*>& rows);
    bool insert_row_if_missing(const TableSchema& table, const void* row);
    void update_row(const TableSchema& table, const Values& before, const Values& after);

    // Called before every statement that writes, commits included, so that a test can make the Nth one fail.
    std::function<void()> before_write;
    // How long a write stands at most while its user is asked whether to cancel, as long as the server's bound for a
    // stopped workstation; so that a test can make it short.
    std::chrono::milliseconds longest_question_in_a_write{30'000};
    // The clock on which that bound is kept; so that a test can own it. Blank, the steady clock.
    std::function<std::chrono::steady_clock::time_point()> question_clock;
    // A report waits only for the readings of other workstations that began less than this ago; so that a test can
    // make one old.
    std::chrono::milliseconds longest_wait_for_a_reading{30'000};
    // What a SQLite company's folder is on, as statfs numbers its kind of file system, with a FUSE one's subtype; so
    // that a test can open one on a file system of the network. Blank, the system says.
    std::function<std::pair<long, Text>(const Text& folder)> file_system_of;
    // Whether the SQLite library was built with a compile option; so that a test can open a company with one built to
    // wait for its locks itself. Blank, the library says.
    std::function<bool(const char* option)> sqlite_compiled_with;

private:
    friend class Cursor;
    friend class RowSet;

    struct Session;
    Session& session() const;
    void adopt(std::unique_ptr<Session> opened);
    // On the company's schema, which it answers, as `user` or, when blank, as the user of qev.ini.
    Text open_apart(Database& apart, const Settings& settings, const Text& user);
    void read_in_turn(const std::vector<engine::Statement>& statements, const std::function<bool(const SqlRow&)>& each);

    Ui& ui_;
    std::unique_ptr<Session> session_;
    Text workstation_;
};

}  // namespace qev
