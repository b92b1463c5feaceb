// The menu bar of the consoles: puts those of these actions that a screen has under their pads and captions.
#include "platform/screens/screen.h"
#include "programs/startup.h"

namespace qev::suite {
namespace {

constexpr struct {
    const char* action;
    const char* pad;
    const char* caption;
} entries[] = {
    {"DobleClick", "Acciones", "Ejecutar la Opción"},
    {"Modificar Menú", "Acciones", "Modificar Menú"},
    {"Id_ver_permisos", "Acciones", "Permisos por Opciones"},
    {"switch", "Acciones", "Cambiar de Usuario"},
    {"Salir", "Acciones", "Salir"},
    {"Renovar", "Ver", "Refrescar"},
    {"Panel Id On/Off", "Ver", "Panel Id On/Off"},
    {"Id_addfav", "Favoritos", "Agregar o Quitar"},
    {"Id_favoritos", "Favoritos", "Organizar Favoritos"},
    {"Eliminar", "Favoritos", "Quitar de Favoritos"},
    {"Subir", "Favoritos", "Aumentar Prioridad"},
    {"Bajar", "Favoritos", "Bajar Prioridad"},
    {"Acerca de", "Ayuda", "Acerca de QEV"},
};

}  // namespace

void bqev(Workstation&, Screen& console) {
    console.with_menu();
    for (const auto& action : console.actions()) {
        for (const auto& entry : entries) {
            if (action->look.label == entry.action) action->in_menu(entry.pad, entry.caption);
        }
    }
}

}  // namespace qev::suite
