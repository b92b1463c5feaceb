/*
 * Reads the program field of a menu option, narrows a menu to what a user holds, and runs or
 * bookmarks an option. The other decisions rest on option_kind: whether a menu opens, which icon
 * serves, and whether something can be launched. child_menu does not look at the letter, so its
 * caller must already know that the field opens a menu.
 */
#include "startup/menu_options.h"

#include <set>

#include "platform/tables/database.h"
#include "programs/startup.h"

namespace qev {

OptionKind option_kind(const Text& program_field) {
    if (is_blank(program_field)) return OptionKind::undefined;
    const QChar letter = program_field.front().toUpper();
    // A letter after it makes a program's name, such as the employee console's.
    const Text rest = program_field.mid(1).trimmed();
    // "M12" and a bare "M" pass on as menus, the second with child menu 0, while "MX3" is a
    // program despite its first letter.
    if (!rest.isEmpty() && !rest.front().isDigit()) return OptionKind::program;
    return letter == u'M' ? OptionKind::menu : letter == u'Z' ? OptionKind::hidden_menu : OptionKind::program;
}

bool opens_menu(const Text& program_field) {
    const OptionKind kind = option_kind(program_field);
    return kind == OptionKind::menu || kind == OptionKind::hidden_menu;
}

int child_menu(const Text& program_field) {
    int menu = 0;
    // Four characters at most, so the number stays within 9999 and cannot overflow: "M12345" gives
    // 1234, and "M12A" stops at the letter with 12.
    for (const QChar character : program_field.mid(1, 4).trimmed()) {
        if (!character.isDigit()) break;
        menu = menu * 10 + character.digitValue();
    }
    return menu;
}

Text option_icon(const Opcion& option) {
    if (!is_blank(option.menuoptico)) return option.menuoptico.trimmed();
    switch (option_kind(option.menuoptprg)) {
    case OptionKind::menu: return "folder";
    case OptionKind::hidden_menu: return "task";
    default: return "work";
    }
}

std::vector<Opcion> options_held(Database& db, int menu, int user) {
    // The rights only supply option numbers. The result is the menu's own walk with the rest
    // struck out, which keeps the menu's order and lists an option once.
    std::set<int> held;
    for (const Rights& right : db.walk(rights, RIGHMUO).matching(menu, user)) held.insert(right.menuopt);
    std::vector<Opcion> options = db.walk(opcion).matching(menu).all();
    std::erase_if(options, [&](const Opcion& option) { return !held.contains(option.menuopt); });
    return options;
}

void launch_option(Workstation& ws, int user, const Text& caption, const Text& program_field) {
    // Both checks come before the audit row, and the row is written before the program starts, so
    // it does not depend on how the program ends.
    require(option_kind(program_field) == OptionKind::program, "Módulo no Definido");
    require_installed(ws, program_field);
    paudit(ws, user, caption);
    launch(ws, program_field);
}

void offer_as_favourite(Workstation& ws, int menu, int option, int user) {
    if (ws.ui.ask_confirmation("Agregar a Favoritos?", Answer::yes)) {
        paddfavo(ws, menu, option, user, new_favourite_position);
    }
}

bool offer_to_drop_favourite(Workstation& ws, int menu, int option, int user) {
    if (!ws.ui.ask_confirmation("Quitar de Favoritos?", Answer::yes)) return false;
    paddfavo(ws, menu, option, user, not_a_favourite);
    return true;
}

}  // namespace qev
