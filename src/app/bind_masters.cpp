// The programs of the master data.
#include "app/bindings.h"
#include "programs/company.h"
#include "programs/currencies.h"
#include "programs/geography.h"
#include "programs/premises.h"

namespace qev::own {

void bind_masters(Registry& registry) {
    QEV_BIND(wselsucu);

    QEV_BIND(tsector);
    QEV_BIND(wselsl);
    QEV_BIND(wselss);

    QEV_BIND(pdifmon);
    QEV_BIND(ralfamon);
    QEV_BIND(rmonedas);
    QEV_BIND(wselmone);
}

}  // namespace qev::own

namespace qev::suite {

void bind_masters(Registry& registry) {
    QEV_BIND(pgetsim);
    QEV_BIND(pgetsnom);
    QEV_BIND(wseldpto);
    QEV_BIND(wselloc);
    QEV_BIND(wselpais);
    QEV_BIND(wselsecc);
    QEV_BIND(wselsect);
}

}  // namespace qev::suite
