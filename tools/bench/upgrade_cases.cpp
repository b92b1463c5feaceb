// The upgrade of the journal lines after a text of theirs was widened. The floor copies the same rows into a table of
// the same layout and makes the same indexes, in plain SQL.
#include <QStringList>

#include "large_book.h"
#include "schema/journal.h"

namespace qev::bench {
namespace {

// As an older program left the lines: the concept was five characters narrower.
void narrow_the_concept(Trial& trial) {
    Database& db = trial.ws.db;
    if (trial.engine == Engine::postgresql) {
        trial.plain_sql(
            "ALTER TABLE linast DROP CONSTRAINT width_of_line_conce;"
            "ALTER TABLE linast ADD CONSTRAINT width_of_line_conce CHECK (length(line_conce) <= 25);");
        return;
    }
    Text made;
    db.select("SELECT sql FROM sqlite_master WHERE name = 'linast'", {},
              [&](const SqlRow& row) { made = row.text(0); });
    QStringList indexes;
    db.select("SELECT sql FROM sqlite_master WHERE tbl_name = 'linast' AND type = 'index'", {},
              [&](const SqlRow& row) { indexes << row.text(0); });
    trial.plain_sql("BEGIN; ALTER TABLE linast RENAME TO older;" +
                    made.replace("length(\"line_conce\") <= 30", "length(\"line_conce\") <= 25") +
                    "; INSERT INTO linast SELECT * FROM older; DROP TABLE older;" + indexes.join(u';') + "; COMMIT;");
}

Seconds copy_in_sql(Trial& trial) {
    QStringList statements{"BEGIN", "CREATE TABLE copied AS SELECT * FROM linast WHERE FALSE",
                           "INSERT INTO copied SELECT * FROM linast ORDER BY nro_asient, nro_renglo",
                           "DROP TABLE linast", "ALTER TABLE copied RENAME TO linast"};
    int number = 0;
    for (const Index& index : linast.indexes()) {
        QStringList columns;
        for (const Member& member : index.members) columns << linast.column(member).name;
        statements << Text{"CREATE %1 copied_%2 ON linast (%3)"}
                          .arg(index.unique ? "UNIQUE INDEX" : "INDEX")
                          .arg(++number)
                          .arg(columns.join(", "));
    }
    statements << "COMMIT";
    return trial.plain_sql(statements.join(";\n") + ';');
}

const Case widening{
    .name = "upgrade the lines after a text was widened",
    .writes = true,
    .prepare = narrow_the_concept,
    .run = [](Trial& trial) { return timed([&] { trial.ws.db.upgrade({&linast}); }); },
    .floor = copy_in_sql,
};

const Cases cases{widening};

}  // namespace
}  // namespace qev::bench
