// The programs of printing and exporting.
#include "app/bindings.h"
#include "programs/printing.h"

namespace qev::own {

void bind_printing(Registry&) {}

}  // namespace qev::own

namespace qev::suite {

void bind_printing(Registry& registry) {
    QEV_BIND(pgetnemp);
    QEV_BIND(pgettime);
    QEV_BIND(wexpxls);
    QEV_BIND(wmedio);
}

}  // namespace qev::suite
