// Something that the user can ask of a screen: by a button, a menu entry, a key, or all three.
#pragma once

#include "platform/screens/control.h"

namespace qev {

// Where a button stands.
enum class Bar { none, top, side, bottom };

// What a list does once an action has run.
enum class Reload { no, from_top, keeping_row };

struct Command {
    const char* name;
    const char* picture = "";  // none: the button shows `face`
    const char* key = "";      // "F6", "Alt+C"
    const char* menu = "Acciones";
    Bar bar = Bar::side;
    int rank = 50;                // the buttons of a bar stand in this order
    const char* entry = nullptr;  // the menu's caption, when it is not the name
    const char* face = "";
};

namespace command {
inline constexpr Command add{.name = "Agregar", .picture = "Agregar.bmp", .key = "F6", .rank = 10};
inline constexpr Command remove{.name = "Eliminar", .picture = "Eliminar.bmp", .rank = 11};
inline constexpr Command edit{.name = "Editar", .picture = "modifica.bmp", .rank = 12};
inline constexpr Command view{.name = "Visualizar", .picture = "Ver.bmp", .rank = 13};
inline constexpr Command choose{.name = "Elegir", .picture = "elegir.bmp", .key = "F4", .rank = 14};
inline constexpr Command print{.name = "Imprimir", .picture = "Imprimir.bmp", .key = "F3", .rank = 40};
inline constexpr Command confirm{.name = "Confirmar", .picture = "Confirma.bmp", .key = "Alt+C", .menu = "", .rank = 1};
inline constexpr Command reload{
    .name = "Renovar", .picture = "Renovar.bmp", .key = "F5", .rank = 90, .entry = "Refrescar"};
inline constexpr Command help{
    .name = "Ayuda", .picture = "Ayuda.bmp", .menu = "Ayuda", .rank = 91, .entry = "Contenido"};
inline constexpr Command exit{.name = "Salir", .picture = "Cerrar.bmp", .key = "Esc", .menu = "", .rank = 92};
inline constexpr Command panel_id{.name = "Panel Id On/Off", .key = "F2", .bar = Bar::none};

inline constexpr Command first{.name = "Primero", .key = "Ctrl+Home", .menu = "Ver", .bar = Bar::top, .face = "|<"};
inline constexpr Command previous{.name = "Anterior", .key = "Ctrl+PgUp", .menu = "Ver", .bar = Bar::top, .face = "<"};
inline constexpr Command next{.name = "Siguiente", .key = "Ctrl+PgDown", .menu = "Ver", .bar = Bar::top, .face = ">"};
inline constexpr Command last{.name = "Ultimo", .key = "Ctrl+End", .menu = "Ver", .bar = Bar::top, .face = ">|"};
inline constexpr Command select{
    .name = "Seleccionar", .picture = "Selecci1.bmp", .menu = "Ver", .bar = Bar::top, .entry = "Elegir"};

inline constexpr Command to_screen{.name = "Pantalla", .picture = "Pantalla.bmp", .bar = Bar::bottom};
inline constexpr Command to_printer{.name = "Impresora", .picture = "Impresor.bmp", .bar = Bar::bottom};
inline constexpr Command to_file{.name = "Archivo", .picture = "Drive.bmp", .bar = Bar::bottom};
inline constexpr Command to_spreadsheet{.name = "Excel", .picture = "excel.bmp", .bar = Bar::bottom};
}  // namespace command

// A hidden or disabled button keeps its key and its menu entry.
class Action : public ControlOf<Action> {
public:
    explicit Action(const Command& what) : ControlOf{what.name}, command{what} { look.tooltip = what.name; }

    Action& picture(const char* name) { return with(command.picture, name); }
    Action& key(const char* name) { return with(command.key, name); }
    // A blank pad leaves it out of the menu bar.
    Action& in_menu(const char* pad, const char* entry = nullptr) {
        command.entry = entry;
        return with(command.menu, pad);
    }
    Action& disabled(bool disable = true) { return with(enabled, !disable); }
    // Asked after every event.
    Action& enabled_if(std::function<bool()> condition) { return with(enabled_when, std::move(condition)); }
    // Unless the action was refused.
    Action& then(Reload how) { return with(reload, how); }

    bool has_button() const { return look.visible && command.bar != Bar::none; }
    bool takes_focus() const override { return has_button() && enabled; }

    Command command;
    Handler handler;
    bool enabled = true;
    std::function<bool()> enabled_when;
    Reload reload = Reload::no;
};

}  // namespace qev
