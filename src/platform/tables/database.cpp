/*
 * Keeps the one open Session of a company, SQLite file or PostgreSQL server, and turns calls on
 * tables, rows and locks into work for its transactions. open_local, create_local and connect each
 * build a whole Session first and then hand it to adopt, so an opening that fails leaves the
 * present one as it was. What needs the database goes through session(), which refuses while
 * nothing is open. Reads and checks of the catalogue gather their answer in a lambda run by the
 * transactions, and a larger insert is cut into batches inside one transaction.
 */
#include "platform/tables/database.h"

#include <algorithm>

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QThread>

#include "platform/core/company_files.h"
#include "platform/tables/engine/catalogue.h"
#include "platform/tables/engine/session.h"
#include "platform/tables/engine/writing_sql.h"

namespace qev {

using namespace engine;

namespace {

// Divided by a table's number of columns, this gives the rows of one INSERT: 30 columns make 66
// rows, or 1980 values.
constexpr std::size_t values_per_insert = 2000;

}  // namespace

bool Database::Session::has_table(const TableSchema& table) {
    bool found = false;
    transactions.read([&] { found = Catalogue{transactions}.has(table); });
    return found;
}

Database::Database(Ui& ui) : ui_{ui} {}

// Defined here because the header only declares Session, and unique_ptr needs the whole type to
// destroy it.
Database::~Database() = default;

// The reference lasts only until adopt puts another session in its place, so it is not to be kept
// across an opening.
Database::Session& Database::session() const {
    if (!session_) refuse("La base de datos no está abierta.");
    return *session_;
}

// Locks do not pass to another connection, and their holders would go on as if they had.
void Database::adopt(std::unique_ptr<Session> opened) {
    // Tested before the move, so that a refusal leaves the open session with its locks. The first
    // opening passes, having nothing to lose.
    require(!session_ || (session_->transactions.is_idle() && !session_->locks->holds_any()),
            "No se puede volver a abrir la base de datos mientras hay registros en uso.");
    session_ = std::move(opened);
    // set_workstation may have come before the opening; the name it kept reaches the new session
    // here.
    if (!is_blank(workstation_)) session_->writers_turn->set_name(workstation_);
}

bool Database::open_local(const Settings& settings, const TableSchema& witness) {
    // Without a file the answer is false even when a server is named, which leaves the caller free
    // to go on to connect.
    if (!has_sqlite_file(settings)) return false;
    if (settings.names_a_server())
        refuse(
            Text{"La carpeta %1 tiene su propia base de datos, %2, y su %3 indica un servidor en [server]: no se sabe "
                 "cuál de las dos es la empresa, y no se abre ninguna. Si la empresa está en el servidor, quite %2 "
                 "de la carpeta; si es la de %2, quite la sección [server] de %3."}
                .arg(settings.folder(), company_database_file, company_settings_file));
    auto opened = std::make_unique<Session>(
        *this, open_sqlite(ui_, settings, IfMissing::fail, file_system_of, sqlite_compiled_with), true);
    // Asked of the new session, not of this object, whose own may be another or none. Without the
    // witness the new session is dropped and nothing here has changed.
    if (!opened->has_table(witness)) return false;
    adopt(std::move(opened));
    return true;
}

void Database::create_local(const Settings& settings) {
    adopt(std::make_unique<Session>(
        *this, open_sqlite(ui_, settings, IfMissing::create, file_system_of, sqlite_compiled_with), true));
}

void Database::connect(const Settings& settings) {
    // A file with a similar name matters only when no server is named; otherwise the settings were
    // read from the right one.
    if (const Text look_alike = settings.look_alike(); !look_alike.isEmpty() && !settings.names_a_server())
        refuse(
            Text{"No hay una base de datos en esta carpeta, ni un %1 que indique un servidor. Hay un %2, que QEV no "
                 "lee: si indica el servidor, renómbrelo %1."}
                .arg(company_settings_file, look_alike));
    adopt(std::make_unique<Session>(*this, open_postgresql(ui_, settings), false));
}

Text Database::superuser_connected() {
    if (is_file()) return {};
    // The connected user has its own row in pg_roles, so both values are there: the name first,
    // then the flag.
    const QVariantList found =
        session().fetch({"SELECT current_user, rolsuper FROM pg_roles WHERE rolname = current_user"}, Pace::quick);
    return found.at(1).toBool() ? found.at(0).toString() : Text{};
}

Text Database::place(const Settings& settings) {
    if (is_file()) return settings.path_of(company_database_file);
    // The schema as qev.ini names it, which the server may not have.
    const QVariantList found = session().fetch({"SELECT current_database()"}, Pace::quick);
    const Text host = settings.value("server/host");
    return Text{"el servidor %1, base de datos %2, esquema %3"}.arg(is_blank(host) ? Text{"de esta máquina"} : host,
                                                                    found.at(0).toString(), settings.server_schema());
}

std::vector<Text> Database::other_companies(const Settings& settings, const TableSchema& witness) {
    if (is_file()) return {};
    // The catalogue lists every schema's tables to every user, whether or not it may use the schema.
    const Text found =
        session()
            .fetch({"SELECT string_agg(space.nspname, E'\\n' ORDER BY space.nspname) FROM pg_class item"
                    " JOIN pg_namespace space ON space.oid = item.relnamespace WHERE item.relname = ?"
                    " AND item.relkind IN ('r', 'p') AND space.nspname <> ? AND left(space.nspname, 3) <> 'pg_'"
                    " AND space.nspname <> 'information_schema'",
                    {Text{witness.name()}, settings.server_schema()}},
                   Pace::quick)
            .at(0)
            .toString();
    // With no other company string_agg gives NULL, which reads as an empty text, and skipping
    // empty parts then leaves the list empty. A result of norte and sur on two lines gives two
    // schemas.
    std::vector<Text> schemas;
    for (const Text& schema : found.split(u'\n', Qt::SkipEmptyParts)) schemas.push_back(schema);
    return schemas;
}

Text Database::absent_company(const Settings& settings, const TableSchema& witness) {
    if (is_file() || has_table(witness)) return {};
    const Text looked = "Se buscaron en " + place(settings) + '.';
    const std::vector<Text> others = other_companies(settings, witness);
    if (others.empty())
        return looked +
               " Para crearlas, ejecute qev-setup en esta carpeta (qev-setup --sample agrega una empresa de ejemplo); "
               "si la empresa está en otro lugar, revise la sección [server] de qev.ini.";
    // A copy, since takeLast shortens it while others.front() is still needed below. Schemas a, b
    // and c read "a, b y c", with a as the example; a single one leaves the list empty and takes
    // the other wording.
    QStringList listed{others.begin(), others.end()};
    const Text last = listed.takeLast();
    const Text which =
        listed.isEmpty()
            ? Text{"una empresa en el esquema %1: si es la de esta carpeta, indique en la sección [server] de qev.ini "
                   "su esquema (schema = %1)"}
                  .arg(last)
            : Text{"empresas en los esquemas %1 y %2: si la de esta carpeta es una de ellas, indique en la sección "
                   "[server] de qev.ini su esquema (schema = %3, por ejemplo)"}
                  .arg(listed.join(", "), last, others.front());
    return looked + " Esa base de datos tiene " + which +
           ". Para crear en cambio una empresa nueva, vacía, en el esquema " + settings.server_schema() +
           ", ejecute qev-setup --new-company en esta carpeta.";
}

// The folder as it is, whatever link it was reached through, so that every copy of the company says the same.
Database::Whose Database::whose(const Settings& settings) {
    if (is_file()) {
        const QFileInfo folder{QFileInfo{settings.path_of(company_database_file)}.absolutePath()};
        // canonicalFilePath is empty for a path that does not exist, hence the absolute one in its
        // place.
        const Text path = folder.canonicalFilePath().isEmpty() ? folder.absoluteFilePath() : folder.canonicalFilePath();
        return {QFileInfo{path}.fileName(), path};
    }
    const QVariantList found = session().fetch(
        {"SELECT CAST(system_identifier AS text), current_database(), current_schema() FROM pg_control_system()"},
        Pace::quick);
    const Text database = found.at(1).toString(), schema = found.at(2).toString();
    // Database qev with schema norte is known as qev-norte; its identity puts the server's
    // identifier in front, as two servers may each have such a pair.
    return {database + u'-' + schema, found.at(0).toString() + u'/' + database + u'/' + schema};
}

void Database::set_workstation(const Text& name) {
    workstation_ = name;
    // A blank name replaces the one kept for later openings, but the open session goes on with the
    // name it had.
    if (session_ && !is_blank(name)) session_->writers_turn->set_name(name);
}

bool Database::is_file() const {
    return session().is_file;
}

bool Database::is_open() const {
    return session_ != nullptr;
}

bool Database::has_table(const TableSchema& table) {
    return session().has_table(table);
}

bool Database::lacks_any(const std::vector<const TableSchema*>& tables) {
    bool lacks = false;
    session().transactions.read([&] {
        Catalogue catalogue{session().transactions};
        // Wider than a missing column: a table that has to be rebuilt, or that cannot be reshaped,
        // counts too. The search stops at the first such table.
        lacks = std::ranges::any_of(tables, [&](const TableSchema* table) {
            const Reshaping reshaping = catalogue.reshaping(*table);
            return reshaping.rebuild || !reshaping.refusals.empty();
        });
        // complete answers the statements that would add what is missing; here they are only
        // counted as some or none, while create_missing runs them.
        lacks = lacks || !catalogue.complete(tables).isEmpty();
    });
    return lacks;
}

void Database::require_current(const std::vector<const TableSchema*>& tables) {
    // Most of the cost lies in the whole check below, so it is paid only when something differs.
    if (!lacks_any(tables)) return;
    // Damage in a table's declaration reads as a column or an index that it lacks: an upgrade would build on it.
    require_sound(Check::whole);
    refuse("La estructura de las tablas es anterior a este programa. Ejecute qev-setup.");
}

std::vector<MissingColumn> Database::missing_columns(const std::vector<const TableSchema*>& tables) {
    std::vector<MissingColumn> missing;
    session().transactions.read([&] {
        // Emptied at the start of the work, so that running it again would not list a column
        // twice.
        missing.clear();
        const Catalogue catalogue{session().transactions};
        for (const TableSchema* table : tables)
            for (const Column* column : catalogue.missing_columns(*table)) missing.push_back({table, column});
    });
    return missing;
}

void Database::create_missing(const std::vector<const TableSchema*>& tables) {
    // The catalogue is read inside the transaction that writes, so the statements fit the tables
    // as they are at that moment.
    transaction([&] {
        for (const Text& sql : Catalogue{session().transactions}.complete(tables))
            session().transactions.write({sql}, Pace::slow);
    });
}

void Database::transaction(const std::function<void()>& work) {
    session().transactions.transaction(work);
}

// Answers false while nothing is open, where session() would refuse.
bool Database::in_transaction() const {
    return session_ && session_->transactions.is_writing();
}

void Database::snapshot(const std::function<void()>& work) {
    session().transactions.snapshot(work);
}

void Database::before_long_reading() {
    Session& open = session();
    // Skipped inside a transaction or snapshot, since the wait is meant for before the reading
    // starts.
    if (open.transactions.is_idle()) open.connection->before_long_reading(longest_wait_for_a_reading);
}

RecordLock Database::try_lock(const TableSchema& table, const Values& key) {
    return session().transactions.try_lock({&table, key});
}

RecordLock Database::try_lock_from_the_living(const TableSchema& table, const Values& key) {
    constexpr std::chrono::milliseconds poll{10};
    const std::chrono::milliseconds lingering = session().locks->lingering();
    QElapsedTimer waited;
    for (waited.start();; QThread::msleep(poll.count())) {
        // The lock is tried before the time is looked at, so there is at least one attempt even
        // when lingering is zero. With 25 ms it is tried at about 0, 10, 20 and 30 ms, and the
        // last answer is returned, empty or not.
        if (RecordLock lock = try_lock(table, key); lock || waited.elapsed() >= lingering.count()) return lock;
        ui_.keep_alive();
    }
}

bool Database::is_locked_elsewhere(const TableSchema& table, const Values& key) {
    return session().transactions.held_elsewhere({&table, key});
}

RecordLock Database::lock_current_record(const TableSchema& table, const Values& key) {
    return session().transactions.wait_for_lock({&table, key});
}

RecordLock Database::lock_all_records(const TableSchema& table) {
    // No key stands for the whole table, where lock_current_record names one row.
    return session().transactions.wait_for_lock({&table, std::nullopt});
}

RowSet Database::rows(const TableSchema& table, const Values& prefix) {
    // The prefix is both the lower and the upper bound. For a key of two columns, {3} takes the
    // rows whose first column is 3, and an empty prefix takes the whole table.
    return {*this, {&table, &table.key(), {prefix}, {prefix}}};
}

bool Database::read(const TableSchema& table, const Values& key, void* row) {
    // Wants the full key: a shorter one is taken as a prefix and would read the first row that
    // matches. `row` must point to the row type of `table`, which nothing checks here.
    return rows(table, key).read_first(row);
}

void Database::insert_rows(const TableSchema& table, const std::vector<const void*>& rows) {
    if (rows.empty()) return;
    if (rows.size() == 1) {
        // A taken key comes back as no row written instead of a database error, which on
        // PostgreSQL would spoil the open transaction.
        if (!insert_row_if_missing(table, rows.front())) throw DuplicateKey{};
        return;
    }
    // At least one row, or a table with more than 2000 columns would give a batch of zero and the
    // loop would not end. With 30 columns, 150 rows go as 66, 66 and 18.
    const std::size_t batch = std::max<std::size_t>(1, values_per_insert / table.columns().size());
    // One transaction around the batches, so that a failure in a later one also undoes those
    // before it.
    transaction([&] {
        for (std::size_t done = 0; done < rows.size(); done += batch) {
            if (done > 0) ui_.keep_alive();
            const auto some = std::span{rows}.subspan(done, std::min(batch, rows.size() - done));
            session().transactions.write(insert_statement(session().dialect(), table, some));
        }
    });
}

bool Database::insert_row_if_missing(const TableSchema& table, const void* row) {
    Statement statement = insert_statement(session().dialect(), table, {&row, 1});
    // Names no columns, so a clash on any unique index, not just the key, leaves the row out and
    // the answer false.
    statement.sql += " ON CONFLICT DO NOTHING";
    return session().transactions.write(statement) > 0;
}

void Database::update_row(const TableSchema& table, const Values& before, const Values& after) {
    const Statement statement = update_statement(session().dialect(), table, before, after);
    Transactions& transactions = session().transactions;
    // A changed key may land on that of another row, so such a statement goes through write_apart.
    // By either way, zero rows written means that no row has the key of `before` any more.
    const bool may_collide = changes_key(table, before, after);
    if ((may_collide ? transactions.write_apart(statement) : transactions.write(statement)) == 0) throw MissingRow{};
}

}  // namespace qev
