/*
 * Translates SQLite's result codes and the lines of its integrity check into the program's own
 * terms. diagnose needs only the code and message, while findings_said also queries the checked
 * file, through table_of_index, to name the table that an index belongs to. Neither keeps anything
 * between calls but the compiled patterns.
 */
#include "platform/tables/engine/sqlite_trouble.h"

#include <QRegularExpression>
#include <QScopeGuard>

namespace qev::engine {
namespace {

// SQLite's primary result codes, with its own values, which must stay as they are for diagnose to
// match them.
enum ResultCode {
    permission = 3,
    busy = 5,
    read_only = 8,
    input_output = 10,
    corrupt = 11,
    full = 13,
    cannot_open = 14,
    constraint = 19,
    not_a_database = 26,
};

// The table of an index, as the file says; blank when it no longer can.
Text table_of_index(sqlite3* native, const Text& index) {
    sqlite3_stmt* statement = nullptr;
    // Finalizes on every way out, also when preparing failed and the statement is null, which
    // SQLite accepts. The text returned is built before this runs, while the column's bytes are
    // still valid.
    const auto finalizing = qScopeGuard([&] { sqlite3_finalize(statement); });
    const QByteArray name = index.toUtf8();
    if (sqlite3_prepare_v2(native, "SELECT tbl_name FROM sqlite_master WHERE type = 'index' AND name = ?", -1,
                           &statement, nullptr) != SQLITE_OK ||
        sqlite3_bind_text(statement, 1, name.constData(), static_cast<int>(name.size()), SQLITE_TRANSIENT) !=
            SQLITE_OK ||
        sqlite3_step(statement) != SQLITE_ROW)
        return {};
    return Text::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)));
}

}  // namespace

Trouble diagnose(int code, const Text& message) {
    // The low byte of an extended code is its primary one: 2067, a unique constraint, is 8 * 256 +
    // 19, and so falls under constraint.
    switch (code & 0xFF) {
    case busy: return Trouble::busy;
    // A primary key or unique index reported as "UNIQUE constraint failed" is a duplicate; every
    // other constraint, such as CHECK or NOT NULL, counts as too_wide.
    case constraint: return message.startsWith("UNIQUE") ? Trouble::duplicate : Trouble::too_wide;
    case full: return Trouble::disk_full;
    case permission:
    case read_only:
    case cannot_open: return Trouble::read_only;
    case corrupt:
    case not_a_database: return Trouble::damaged;
    case input_output: return Trouble::input_output;
    // An overflow in a sum comes with SQLite's general error code, so only the message tells it
    // apart.
    default: return message == "integer overflow" ? Trouble::overflow : Trouble::other;
    }
}

QStringList findings_said(const QStringList& findings, sqlite3* native) {
    // The patterns for rows, indexes and columns must match the whole finding, while the one for
    // pages looks anywhere in it and is therefore tried last.
    static const QRegularExpression missing{R"(^row (\d+) missing from index (\S+)$)"},
        miscounted{R"(^wrong # of entries in index (\S+)$)"}, repeated{R"(^non-unique entry in index (\S+)$)"},
        null{R"(^NULL value in ([^.\s]+)\.(\S+)$)"}, unchecked{R"(^CHECK constraint failed in (\S+)$)"},
        page{R"(\b[Pp]age (\d+))"};
    // A damaged file may no longer tell the table, and then the index is named alone.
    const auto of_index = [&](const Text& index) {
        const Text table = table_of_index(native, index);
        return table.isEmpty() ? "El índice " + index : Text{"El índice %1 de la tabla %2"}.arg(index, table);
    };
    QStringList said;
    for (const Text& finding : findings) {
        Text line;
        if (const auto found = missing.match(finding); found.hasMatch()) {
            const Text table = table_of_index(native, found.captured(2));
            // "row 7 missing from index i" gives "Falta la fila 7 de la tabla t en su índice i."
            // when i belongs to t.
            line = Text{"Falta la fila %1%2 en su índice %3."}.arg(
                found.captured(1), table.isEmpty() ? Text{} : " de la tabla " + table, found.captured(2));
        } else if (const auto found = miscounted.match(finding); found.hasMatch()) {
            line = of_index(found.captured(1)) + " no tiene una entrada por cada fila.";
        } else if (const auto found = repeated.match(finding); found.hasMatch()) {
            line = of_index(found.captured(1)) + " tiene claves repetidas, que no admite.";
        } else if (const auto found = null.match(finding); found.hasMatch()) {
            line = Text{"La columna %2 de la tabla %1 tiene valores nulos, que no admite."}.arg(found.captured(1),
                                                                                                found.captured(2));
        } else if (const auto found = unchecked.match(finding); found.hasMatch()) {
            line = Text{"La tabla %1 tiene filas que no cumplen sus controles."}.arg(found.captured(1));
        } else if (const auto found = page.match(finding); found.hasMatch()) {
            line = Text{"La página %1 del archivo está dañada."}.arg(found.captured(1));
        } else {
            // A finding that no pattern knows still gives a line, so findings never come out as an
            // empty list unless none came in.
            line = "La estructura del archivo está dañada.";
        }
        // Compared after translation, so two cells of page 5 with different faults give one line.
        // The order of first appearance is kept.
        if (!said.contains(line)) said << line;
    }
    return said;
}

}  // namespace qev::engine
