// The programs of the master data.
#include "app/bindings.h"
#include "programs/currencies.h"

namespace qev::own {

void bind_masters(Registry& registry) {
    QEV_BIND(rmonedas);
    QEV_BIND(ralfamon);
}

}  // namespace qev::own

namespace qev::suite {

void bind_masters(Registry&) {}

}  // namespace qev::suite
