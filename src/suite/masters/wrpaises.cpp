// Lists the countries.
#include "suite/masters/places_listing.h"

namespace qev::suite {

void wrpaises(Workstation& ws) {
    list_places(ws, "Países", countries);
}

}  // namespace qev::suite
