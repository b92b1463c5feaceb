// The about box: the product, the suite's modules, and where to ask for support. It is modeless.
#include "platform/screens/parameter_panel.h"

namespace qev::own {
namespace {

// One picture of the suite's modules. The name appears only as the picture's tooltip, not as text
// in the box.
struct Module {
    const char* picture;
    const char* name;
};

constexpr Module modules[2][5] = {
    {{"contable", "Contabilidad"},
     {"sueldos", "Sueldos y Jornales"},
     {"ventas", "Ventas"},
     {"compras", "Compras"},
     {"stock", "Stock"}},
    {{"caja", "Caja"},
     {"bancos", "Bancos"},
     {"produc", "Producción"},
     {"activo", "Activo Fijo"},
     {"audito", "Auditoría"}},
};

// Whoever installs the program gives these in qev.ini.
constexpr struct {
    // The key looked up in the workstation's settings; its value becomes the text of the line.
    const char* setting;
    const char* tooltip;
} contacts[] = {
    {"support/web", "Visite nuestro Sitio en Internet"},
    {"support/address", "Dónde encontrarnos"},
    {"support/telephone", "Teléfono de Soporte"},
    {"support/email", "Envíe sugerencias o consultas"},
};

}  // namespace

void wabout(Workstation& ws) {
    // Made on the heap because the box outlives this function: show_modeless takes it over and the
    // call returns while it may still be open.
    auto box = std::make_unique<ParameterPanel>(
        ws, ScreenOptions{.id = "WAbout", .caption = "Acerca de QEV", .help_topic = 40335, .banner = "QEV 2002"});
    box->note("Sueldos y Contabilidad, versión " QEV_VERSION)
        .heading()
        .picture("qev5.ico")
        .tooltip("QEV: gestión para empresas del Uruguay");
    box->note("© 2026 Los autores de QEV").tooltip("Este software es propiedad intelectual de sus autores");
    box->note("Módulos de la suite").heading();
    for (const auto& row : modules) {
        for (const Module& module : row) {
            // False for the first module of a row and true for the other four, so the ten pictures
            // stand in two lines of five. The test compares addresses, so both loops must go by
            // reference: a copied module would differ from the row's start even when first.
            box->note({}).picture(module.picture).tooltip(module.name).look.same_line = &module != row;
        }
    }
    for (const auto& contact : contacts) {
        const Text given = ws.settings.value(contact.setting);
        // A contact without a setting gets no line, instead of an empty one with a tooltip.
        if (!given.isEmpty()) box->note(given).tooltip(contact.tooltip);
    }
    box->action(command::exit).tooltip("Ok");
    box->action(command::help).hidden();
    box->action(command::panel_id).key("").in_menu("");
    Screen::show_modeless(std::move(box));
}

}  // namespace qev::own
