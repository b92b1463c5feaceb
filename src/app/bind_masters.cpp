// The programs of the master data.
#include "app/bindings.h"
#include "programs/company.h"
#include "programs/currencies.h"
#include "programs/premises.h"

namespace qev::own {

void bind_masters(Registry& registry) {
    QEV_BIND(wselsucu);
    QEV_BIND(tsector);
    QEV_BIND(rmonedas);
    QEV_BIND(ralfamon);
}

}  // namespace qev::own

namespace qev::suite {

void bind_masters(Registry& registry) {
    QEV_BIND(wselsect);
}

}  // namespace qev::suite
