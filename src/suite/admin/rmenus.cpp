// Lists the menus with their options.
#include <map>

#include "platform/printing/listing.h"
#include "platform/tables/database.h"
#include "schema/menus.h"

namespace qev::suite {
namespace {

// One printed line: an option, or the stand-alone line of a menu that has none.
struct MenuLine {
    Text menu;
    std::optional<int> option;  // none under a menu without options
    Text caption;
    Text program;
    Text help;
};

// Groups the options by menu first, so each table is walked once. An option whose menucod matches
// no menu is not listed.
std::vector<MenuLine> menu_lines(Database& db) {
    std::map<int, std::vector<Opcion>> options;
    for (const Opcion& option : db.walk(opcion)) options[option.menucod].push_back(option);

    std::vector<MenuLine> lines;
    for (const Qevmen& menu : db.walk(qevmen)) {
        const Text heading = Text::number(menu.menucod) + " - " + menu.menunom;
        // This test must come before the loop: the square brackets there add an empty entry for a
        // missing menu, after which contains would answer true.
        if (!options.contains(menu.menucod)) lines.push_back({.menu = heading, .caption = "(sin opciones)"});
        for (const Opcion& option : options[menu.menucod]) {
            lines.push_back({heading, option.menuopt, option.menuoptnom, option.menuoptprg, option.menuopthlp});
        }
    }
    return lines;
}

}  // namespace

void rmenus(Workstation& ws, Output output) {
    Listing<MenuLine> listing{ws, "Menus", output};
    // Groups by the heading text, which relies on menu_lines giving the lines of a menu one after
    // another.
    listing.group_by("Menú", &MenuLine::menu);
    listing.column("Opción", &MenuLine::option, number(2));
    listing.column("Nombre", &MenuLine::caption, text(30));
    listing.column("Programa", &MenuLine::program, text(8));
    listing.column("Ayuda", &MenuLine::help, text(70));
    listing.run(menu_lines(ws.db));
}

}  // namespace qev::suite
