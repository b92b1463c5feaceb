// The database's upkeep: its check, its indexes and its backups.
#include <QFile>
#include <QFileInfo>

#include "platform/core/settings.h"
#include "platform/tables/database.h"
#include "platform/tables/engine/catalogue.h"
#include "platform/tables/engine/selection_sql.h"
#include "platform/tables/engine/session.h"
#include "platform/tables/engine/stored_form.h"

namespace qev {

using namespace engine;

void Database::create_like(const TableSchema& table, const Text& name) {
    transaction(
        [&] { session().transactions.write({Catalogue{session().transactions}.definition(table, name)}, Pace::slow); });
}

// Copies the columns that both tables store, matched by name, and returns the count of rows
// written. With a, b and c here and a, c and d in `into`, it copies a and c, and d gets its
// default.
std::int64_t Database::copy_rows(const TableSchema& table, const Text& into) {
    std::int64_t copied = 0;
    transaction([&] {
        const Catalogue catalogue{session().transactions};
        const std::set<Text> there = catalogue.stored_columns(into);
        // A table without any stored column is taken as one that does not exist.
        require(!there.empty(), "No existe la tabla " + into + ".");
        QStringList columns;
        for (const Text& column : catalogue.stored_columns(table.name()))
            if (there.contains(column)) columns << quoted(column);
        // In a table without a key, equal rows come in the order of their insertion, so the copy
        // has to insert them in order.
        QStringList order;
        for (const OrderColumn& column : total_order(table, table.key())) order << quoted(column.name);
        // The same list names the columns on both sides, which keeps each value in its own column
        // whatever order the two tables store them in.
        copied = session().transactions.write(
            {"INSERT INTO " + quoted(into) + " (" + columns.join(", ") + ") SELECT " + columns.join(", ") + " FROM " +
             quoted(table.name()) + " ORDER BY " + order.join(", ")},
            Pace::slow);
    });
    return copied;
}

// Rebuilds each table that needs it by filling a second table and giving it the first one's name.
// It is all one transaction, so a refusal at any table also undoes the tables rebuilt before it.
// An empty `copy` means copy_rows.
std::vector<Text> Database::upgrade(const std::vector<const TableSchema*>& tables, const Copier& copy) {
    std::vector<Text> lines;
    transaction([&] {
        // Empties the report on entry, so that running the block again would not list a table
        // twice.
        lines.clear();
        Transactions& transactions = session().transactions;
        const auto count = [&](const Text& sql) { return transactions.fetch({sql}, Pace::slow).at(0).toLongLong(); };
        const Catalogue catalogue{session().transactions};
        std::vector<Text> refusals;
        // Goes through all the tables before anything is written, so that one message carries
        // every refusal.
        for (const TableSchema* table : tables) {
            const Reshaping reshaping = catalogue.reshaping(*table);
            refusals.insert(refusals.end(), reshaping.refusals.begin(), reshaping.refusals.end());
        }
        if (!refusals.empty()) refuse(QStringList{refusals.begin(), refusals.end()}.join(u'\n'));

        for (const TableSchema* table : tables) {
            const Reshaping reshaping = catalogue.reshaping(*table);
            const Text name = quoted(table->name());
            const std::vector<const Column*> added = catalogue.missing_columns(*table);
            // A table that needs no rebuild is just reported on here; what it lacks is left to
            // create_missing at the end.
            if (!reshaping.rebuild) {
                QStringList names;
                for (const Column* column : added) names << column->name;
                if (!names.isEmpty()) lines.push_back(Text{table->name()} + ": se agregan " + names.join(", ") + ".");
                continue;
            }
            // A column may be dropped when its rows hold nothing but NULL or its blank. With a
            // blank of 0, rows with NULL and 0 pass, while a single 7 makes the count 1 and stops
            // the upgrade. The two lists run in parallel, one blank for each column.
            for (std::size_t at = 0; at < reshaping.dropped_columns.size(); ++at) {
                const Text column = quoted(reshaping.dropped_columns[at]);
                require(count("SELECT count(*) FROM " + name + " WHERE " + column + " IS NOT NULL AND " + column +
                              " <> " + reshaping.dropped_blanks[at]) == 0,
                        Text{"La columna %1 de la tabla %2 tiene datos, y la tabla ya no la tiene."}.arg(
                            reshaping.dropped_columns[at], table->name()));
            }
            // Table number 133 gives reorg0133; a table numbered 0 uses its name instead, as in
            // reorg_sector.
            const Text reorg = table->number() > 0 ? Text{"reorg%1"}.arg(table->number(), 4, 10, QChar{'0'})
                                                   : "reorg_" + Text{table->name()};
            // A table left under this name would make the creation below fail.
            transactions.write({"DROP TABLE IF EXISTS " + quoted(reorg)}, Pace::slow);
            transactions.write({catalogue.definition(*table, reorg)}, Pace::slow);
            if (copy) {
                copy(*table, reorg);
            } else {
                copy_rows(*table, reorg);
            }
            // Both counts are taken while the old table still exists. A Copier must therefore
            // bring over exactly as many rows as there were: 1199 out of 1200 is refused.
            const std::int64_t rows = count("SELECT count(*) FROM " + name);
            require(count("SELECT count(*) FROM " + quoted(reorg)) == rows,
                    "La tabla " + Text{table->name()} + " no se pudo copiar entera.");
            // The old table has to go before the rename, as its name must be free.
            transactions.write({"DROP TABLE " + name}, Pace::slow);
            transactions.write({"ALTER TABLE " + quoted(reorg) + " RENAME TO " + name}, Pace::slow);
            // Runs after the rename because the statement is made for the final name. An empty
            // text means that the dialect has nothing to run here.
            if (const Text continuing = transactions.dialect().continue_row_order(name);
                !has_key(*table) && !continuing.isEmpty())
                transactions.write({continuing}, Pace::slow);
            lines.push_back(Text{"%1: reconstruida, con sus %2 filas."}.arg(table->name()).arg(rows));
        }
        // Comes after the loop, when every rebuilt table bears its declared name.
        create_missing(tables);
    });
    return lines;
}

// Works in a fixed order: the whole check, the rebuilding of existing indexes, a look at which
// indexes are missing, and their creation. The report carries what the check looked at and a line
// for each index that was missing.
Database::CheckReport Database::check_and_reindex(const std::vector<const TableSchema*>& tables) {
    std::vector<Text> problems;
    // A rebuild would build on the damage, or fail on it and hide it: a damaged company is told so, and left as it is.
    const Text looked_at = require_sound(Check::whole);
    transaction([&] {
        const Catalogue catalogue{session().transactions};
        for (const TableSchema* table : tables) {
            // A declared table that is not stored yet has nothing to reindex.
            if (!catalogue.has(*table)) continue;
            try {
                session().transactions.write({session().dialect().reindex(quoted(table->name()))}, Pace::slow);
            } catch (const DuplicateKey&) {
                // Refusing from inside the transaction also undoes the indexes already rebuilt for
                // earlier tables.
                refuse("La base de datos está dañada, y no se cambió nada en ella: la tabla " + Text{table->name()} +
                       " tiene filas repetidas en una clave, y sus índices no se pueden rehacer.");
            }
        }
    });
    // Gathered before create_missing runs, since afterwards there would be nothing left to report.
    std::vector<Text> missing;
    session().transactions.read([&] {
        missing.clear();
        const Catalogue catalogue{session().transactions};
        for (const TableSchema* table : tables)
            for (const Index* index : catalogue.missing_indexes(*table))
                missing.push_back(
                    Text{"El índice %1 de la tabla %2 faltaba o no era el declarado; se hizo de nuevo."}.arg(
                        index->name, table->name()));
    });
    if (!missing.empty()) create_missing(tables);
    problems.insert(problems.end(), missing.begin(), missing.end());
    return {looked_at, problems};
}

// Returns what was looked at when the check finds no damage, and otherwise refuses with the damage
// as its message.
Text Database::require_sound(Check check) {
    Checked found;
    session().transactions.read([&] { found = session().connection->check(check == Check::whole); });
    if (!found.damage.isEmpty()) refuse(found.damage);
    return found.looked_at;
}

void Database::back_up(const Settings& settings, const Text& path, const std::vector<const TableSchema*>& tables) {
    require(!in_transaction(), "La copia de seguridad no se puede hacer dentro de una transacción.");
    // An existing file passes if it has 0 bytes. So the removal after a failure cannot take away
    // an earlier copy that had contents.
    require(!QFile::exists(path) || QFileInfo{path}.size() == 0, "Ya existe la copia " + path + ".");
    const Text fault = session().upkeep->back_up(session().transactions, settings, path, tables);
    if (fault.isEmpty()) return;
    // A failed backup leaves no partial file, which would also block the next try at the same
    // path.
    QFile::remove(path);
    refuse("La copia de seguridad falló. " + fault);
}

Text Database::reader_role(const Settings& settings) {
    return session().upkeep->reader_role(session().transactions, settings);
}

std::vector<Text> Database::prepare_reader_role(const Settings& settings) {
    return session().upkeep->prepare_reader_role(session().transactions, settings);
}

}  // namespace qev
