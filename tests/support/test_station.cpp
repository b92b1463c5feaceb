/*
 * Sets up a workstation on a folder of its own or on a shared one, and words the sentences that a
 * test expects from the check of a database. The public constructors lead to the private one,
 * which opens the folder's database once every member stands. The sentences count tables and
 * indexes at the moment of the call, so one made before the schema changes goes stale.
 */
#include "support/test_station.h"

#include "app/bindings.h"

namespace qev {

TestStation::TestStation(Ui* other_ui) : TestStation{nullptr, "PUESTO1", other_ui} {}

TestStation::TestStation(TestFolder& shared, const Text& name, Ui* other_ui) : TestStation{&shared, name, other_ui} {}

// own_folder_ is declared before folder, so it is already filled when the reference binds to it. A
// shared folder leaves it null and must outlive this station.
TestStation::TestStation(TestFolder* shared, const Text& name, Ui* other_ui)
    : own_folder_{shared ? nullptr : std::make_unique<TestFolder>()},
      folder{shared ? *shared : *own_folder_},
      settings{folder.path()},
      programs{all_programs()},
      db{other_ui ? *other_ui : ui},
      ws{name, db, other_ui ? *other_ui : ui, printer, clock, settings, programs} {
    folder.open(db);
}

namespace {

std::int64_t number(Database& db, const char* sql) {
    // Stays 0 if the query gives no row.
    std::int64_t found = 0;
    db.select(sql, {}, [&](const SqlRow& row) { found = row.integer(0); });
    return found;
}

}  // namespace

Text what_the_check_looks_at(Database& db) {
    if (db.is_file()) return {};
    return Text{
        "En el servidor se leyó cada tabla de la empresa (%1) y cada índice (%2), y se comparó cuántas filas "
        "da cada índice con las de su tabla. Para que verifique también cada índice página por página, el "
        "administrador del servidor puede instalar en la base de datos su extensión amcheck, en un esquema propio "
        "(CREATE SCHEMA amcheck; CREATE EXTENSION amcheck SCHEMA amcheck), y permitir al usuario de qev.ini usar ese "
        "esquema y ejecutar su función bt_index_check."}
        .arg(number(db, "SELECT count(*) FROM pg_tables WHERE schemaname = current_schema()"))
        .arg(number(db, "SELECT count(*) FROM pg_indexes WHERE schemaname = current_schema()"));
}

Text what_amcheck_looks_at(Database& db) {
    return Text{
        "En el servidor se verificó cada índice de la empresa (%1), página por página y contra cada fila de su tabla, "
        "con su extensión amcheck."}
        .arg(number(db, "SELECT count(*) FROM pg_indexes WHERE schemaname = current_schema()"));
}

}  // namespace qev
