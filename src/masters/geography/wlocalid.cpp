// The list of localities.
#include "masters/geography/places_panel.h"
#include "programs/geography.h"

namespace qev::own {

// Hands the locality table and three handlers to the shared panel. Adding opens tlocali without a
// code, while editing passes tploc the code of the row current at that moment.
void wlocalid(Workstation& ws) {
    const ScreenOptions options{
        .id = "WLocalid", .caption = "Trabajar con Localidades", .help_topic = 40019, .header = Header::login};
    PlacesPanel panel{ws, options, localities, {" Cód. "}, {" Descripción "}};
    panel.run_with([&] { tlocali(ws); }, [&] { tploc(ws, panel.current().cod_loc); }, [&] { wrlocali(ws); });
}

}  // namespace qev::own
