// What the program field of a menu option means, and the options that a user holds.
#pragma once

#include "platform/core/workstation.h"
#include "schema/menus.h"

namespace qev {

// By the field's first letter, in either case: "M12", "Z12", blank, or anything else.
enum class OptionKind { menu, hidden_menu, undefined, program };

OptionKind option_kind(const Text& program_field);
// Hidden or not.
bool opens_menu(const Text& program_field);
// The number in characters 2 to 5; 0 when there is none.
int child_menu(const Text& program_field);
// Its own, or the usual one of its kind.
Text option_icon(const Opcion& option);

// In their order. A right whose option is missing gives nothing.
std::vector<Opcion> options_held(Database& db, int menu, int user);

// Writes the caption to the audit trail and runs the program. What cannot run is refused, and leaves no audit row.
void launch_option(Workstation& ws, int user, const Text& caption, const Text& program_field);

// "Agregar a Favoritos?" and "Quitar de Favoritos?". The second answers whether the user said yes.
void offer_as_favourite(Workstation& ws, int menu, int option, int user);
bool offer_to_drop_favourite(Workstation& ws, int menu, int option, int user);

}  // namespace qev
