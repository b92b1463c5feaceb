// The list of countries.
#include "masters/geography/places_panel.h"
#include "programs/geography.h"

namespace qev::own {

// Runs the shared panel over the country table. Adding and editing go to different programs, and
// only tppais is given a code, read when the handler runs.
void wpaises(Workstation& ws) {
    const ScreenOptions options{
        .id = "WPaises", .caption = "Trabajar con Paises", .help_topic = 40024, .header = Header::login};
    PlacesPanel panel{ws, options, countries, {" Cód. ", 50054}, {" Descripción ", 50055}};
    panel.run_with([&] { tpaises(ws); }, [&] { tppais(ws, panel.current().cod_pais); }, [&] { wrpaises(ws); });
}

}  // namespace qev::own
