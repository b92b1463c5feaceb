/*
 * Loads options from a menu file into the tables, group by group. The whole file is decoded and
 * cut into tokens, six of them make a group, and each wanted group is stored in its own
 * transaction. A failure in reading or storing stops the load and is reported with the number and
 * line of its group.
 */
#include "admin/menus/menu_file.h"

#include <QStringDecoder>

#include "admin/menus/menu_tokenizer.h"
#include "platform/core/outside_file.h"
#include "platform/tables/database.h"
#include "schema/users.h"

namespace qev {
namespace {

constexpr int last_menu = 9999;
constexpr int last_option = 99;
// Some hundred times the standard menu.
constexpr qint64 longest_file = 4 * 1024 * 1024;

struct Group {
    Qevmen menu;
    Opcion option;
};

Text read_whole(const Text& folder, const Text& path) {
    const QByteArray bytes = read_outside_file(folder, path, "el archivo de menús", longest_file);
    QStringDecoder utf8{QStringDecoder::Utf8, QStringDecoder::Flag::Stateless};
    // Converting to `Text` does the decoding, so it must come before `hasError` is asked. Being
    // stateless, the decoder also counts a sequence cut off at the end as an error. One bad byte
    // makes the whole file Latin-1.
    const Text decoded = utf8(bytes);
    return utf8.hasError() ? Text::fromLatin1(bytes) : decoded;
}

int read_code(MenuTokenizer& tokens, const Text& name, int highest) {
    const MenuToken token = tokens.next_token();
    // A quoted token carries no number, so "12" in quotes is refused where a bare 12 is accepted.
    require(token.number && token.number->exactly(0) && *token.number >= 0 && *token.number <= highest,
            Text{"%1 debe ser un entero de 0 a %2, y no \"%3\""}.arg(name, Text::number(highest), cut(token.text, 30)));
    return static_cast<int>(Value{*token.number}.integer());
}

Text read_text(MenuTokenizer& tokens, const Member& field) {
    return cut(tokens.next_token().text, type_of(field).width);
}

Group read_group(MenuTokenizer& tokens) {
    Group group;
    group.option.menucod = group.menu.menucod = read_code(tokens, "el código de menú", last_menu);
    group.menu.menunom = read_text(tokens, &Qevmen::menunom);
    group.option.menuopt = read_code(tokens, "el número de opción", last_option);
    group.option.menuoptnom = read_text(tokens, &Opcion::menuoptnom);
    group.option.menuopthlp = read_text(tokens, &Opcion::menuopthlp);
    group.option.menuoptprg = read_text(tokens, &Opcion::menuoptprg);
    return group;
}

// Waits while somebody is typing a row of that key. Answers whether the row was new.
template <class Row>
bool append(Database& db, const Table<Row>& table, const Row& row) {
    const Values key = table.key_of(&row);
    // A first look without a lock avoids waiting for a row that is already there. Once the lock is
    // held, `insert_if_missing` decides again, as somebody may have stored the row meanwhile.
    if (db.rows(table, key).any()) return false;
    const RecordLock lock = db.lock_current_record(table, key);
    return db.insert_if_missing(table, row);
}

void store(Database& db, const Group& group) {
    db.transaction([&] {
        // The answer is ignored: a menu already stored keeps its name.
        append(db, qevmen, group.menu);
        Opcion option = group.option;
        // If 5 and 6 are taken, an option given as 5 is stored as 7. Past 99 the refusal leaves
        // the transaction, so a menu added just above is not kept either.
        while (!append(db, opcion, option)) {
            require(++option.menuopt <= last_option,
                    Text{"al menú %1 no le quedan números de opción"}.arg(option.menucod));
        }
        // Uses the number found by the loop, which may differ from the one in the file.
        append(db, rights, {option.menucod, option.menuopt, supervisor});
    });
}

}  // namespace

void load_menu_file(Workstation& ws, const Text& path, const std::function<bool(const Opcion&)>& wanted) {
    MenuTokenizer tokens{read_whole(ws.settings.folder(), path)};
    for (int number = 1; tokens.has_more_tokens(); ++number) {
        // Taken after `has_more_tokens` has skipped to the group's first token, so a message names
        // the line where the group begins.
        const int line = tokens.line();
        try {
            // Read before `wanted` is asked, so that a group left out still uses up its six
            // tokens.
            const Group group = read_group(tokens);
            if (!wanted || wanted(group.option)) store(ws.db, group);
        } catch (const Failure& failure) {
            refuse(Text{"La carga se detuvo en el grupo %1 (línea %2): "}.arg(number).arg(line) + failure.message());
        }
    }
}

}  // namespace qev
