// Lists the departments.
#include "suite/masters/places_listing.h"

namespace qev::suite {

void wrdepart(Workstation& ws) {
    list_places(ws, "Departamentos", departments);
}

}  // namespace qev::suite
