// Lists the localities.
#include "suite/masters/places_listing.h"

namespace qev::suite {

void wrlocali(Workstation& ws) {
    list_places(ws, "Localidades", localities);
}

}  // namespace qev::suite
