// Numbers all the entries from 1, in the order of their date and their present number, and carries with each entry
// what names it by its number.
#include "accounting/maintenance/batch_run.h"
#include "platform/tables/database.h"
#include "programs/journal_maintenance.h"
#include "schema/users.h"

namespace qev::own {
namespace {

// Lines and footers under this number are marked, and belong to no entry.
constexpr int marker = -8;

// Lines or footers without a header would become part of the entry that gets their number.
void require_no_strays(Database& db, int last_number) {
    for (const std::string table : {"linast", "pieast"}) {
        const std::string sql = "SELECT nro_asient FROM " + table + " part WHERE nro_asient BETWEEN 1 AND ? AND NOT " +
                                "EXISTS (SELECT 1 FROM cabast WHERE cabast.nro_asient = part.nro_asient) LIMIT 1";
        db.select(sql.c_str(), {last_number}, [](const SqlRow& row) {
            refuse(Text{"No se puede renumerar: hay renglones del asiento %1, que no existe"}.arg(row.integer(0)));
        });
    }
}

// Only those that change.
void list_new_numbers(Database& db) {
    db.execute("CREATE TEMPORARY TABLE new_numbers (old_number integer PRIMARY KEY, new_number integer)");
    db.execute(R"(
        INSERT INTO new_numbers SELECT nro_asient, place
        FROM (SELECT nro_asient, ROW_NUMBER() OVER (ORDER BY fecha_asie, nro_asient) AS place FROM cabast) ordered
        WHERE nro_asient <> place)");
    db.execute("ANALYZE new_numbers");
}

// A key is unique after every single row, so the rows step out of the table while they change numbers.
void renumber(Database& db, const std::string& table) {
    const std::string rows = " FROM " + table + " WHERE nro_asient IN (SELECT old_number FROM new_numbers)";
    for (const std::string& sql : {
             "CREATE TEMPORARY TABLE moving AS SELECT *" + rows,
             std::string{"UPDATE moving SET nro_asient = new_number FROM new_numbers WHERE old_number = nro_asient"},
             "DELETE" + rows,
             "INSERT INTO " + table + " SELECT * FROM moving ORDER BY nro_asient",
             std::string{"DROP TABLE moving"},
         })
        db.execute(sql.c_str());
}

// A workstation's note of the entry that it was typing names it by number, and goes with it, so that what a kill
// left is still found and nothing else is taken for it. One whose entry is gone would name whoever gets its number.
void carry_notes(Database& db) {
    const SqlValues typing{Text{entry_being_typed}};
    db.execute(
        "UPDATE login SET wkstdtip = '', wkstdnro = 0 WHERE wkstdtip = ? AND NOT EXISTS (SELECT 1 FROM cabast "
        "WHERE cabast.nro_asient = login.wkstdnro)",
        typing);
    db.execute(
        "UPDATE login SET wkstdnro = (SELECT new_number FROM new_numbers WHERE old_number = login.wkstdnro) "
        "WHERE wkstdtip = ? AND wkstdnro IN (SELECT old_number FROM new_numbers)",
        typing);
}

}  // namespace

void prenast(Workstation& ws) {
    Database& db = ws.db;
    const auto show = [&](const Text& step) { ws.ui.show_status_message("Renumerando: " + step); };
    run_holding(ws, {&numast, &cabast, &linast, &pieast}, [&] {
        require(db.exists(numast, general_numerator), "No existe el numerador de asientos");
        const int entries = static_cast<int>(db.rows(cabast).count());
        require_no_strays(db, entries);

        pnroant(ws);
        list_new_numbers(db);
        carry_notes(db);
        show("cabezales");
        renumber(db, "cabast");
        db.execute(("DELETE FROM new_numbers WHERE old_number = " + std::to_string(marker)).c_str());
        show("renglones");
        renumber(db, "linast");
        show("conceptos");
        renumber(db, "pieast");
        db.execute("DROP TABLE new_numbers");
        db.rows(numast, {general_numerator}).set_all(&Numast::ult_asto, entries);
    });
}

}  // namespace qev::own
