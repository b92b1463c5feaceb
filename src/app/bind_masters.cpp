// The programs of the master data.
#include "app/bindings.h"
#include "programs/company.h"
#include "programs/currencies.h"
#include "programs/geography.h"
#include "programs/premises.h"

namespace qev::own {

// As no header declares the functions, one whose parameters differ from its constant's Code passes
// the compiler and fails only at the link. One that differs in its return type alone may link all
// the same.
void bind_masters(Registry& registry) {
    QEV_BIND(wdeparta);
    QEV_BIND(wlocalid);
    QEV_BIND(wpaises);

    QEV_BIND(tempres);
    QEV_BIND(tnatjur);

    QEV_BIND(wselsucu);
    QEV_BIND(wsucurs);

    QEV_BIND(tlocale);
    QEV_BIND(tseccio);
    QEV_BIND(tsecsec);
    QEV_BIND(tsector);
    QEV_BIND(wselsl);
    QEV_BIND(wselss);

    QEV_BIND(pdifmon);
    QEV_BIND(ralfamon);
    QEV_BIND(rmonedas);
    QEV_BIND(tcambio);
    QEV_BIND(wliscot);
    QEV_BIND(wmonedas);
    QEV_BIND(wselmone);
    QEV_BIND(wwaiting);
}

}  // namespace qev::own

namespace qev::suite {

void bind_masters(Registry& registry) {
    QEV_BIND(pbscofs);
    QEV_BIND(pgetsim);
    QEV_BIND(pgetsnom);
    QEV_BIND(rcotizac);
    QEV_BIND(rsucurs);
    QEV_BIND(tdaycot);
    QEV_BIND(tlocali);
    QEV_BIND(tpaises);
    QEV_BIND(tpdep);
    QEV_BIND(tploc);
    QEV_BIND(tpmoned);
    QEV_BIND(tppais);
    QEV_BIND(tsecsl);
    QEV_BIND(tsectlo);
    QEV_BIND(tsucurs);
    QEV_BIND(wcotizax);
    QEV_BIND(wpasuc);
    QEV_BIND(wrdepart);
    QEV_BIND(wrepomon);
    QEV_BIND(wrlocali);
    QEV_BIND(wrpaises);
    QEV_BIND(wseldpto);
    // One letter separates wselloc from wselloca, and tlocali here from tlocale in qev::own. The
    // macro cannot tell when one is written for the other, as both have a constant and a function.
    QEV_BIND(wselloc);
    QEV_BIND(wselloca);
    QEV_BIND(wselpais);
    QEV_BIND(wselsecc);
    QEV_BIND(wselsect);
}

}  // namespace qev::suite
