// The programs of the social-security and statistics returns.
#include "app/bindings.h"
#include "programs/returns.h"

namespace qev::own {

void bind_returns(Registry& registry) {
    QEV_BIND(reyccar);
    QEV_BIND(wapbpsc);
    QEV_BIND(wapbse);
    QEV_BIND(wbpshl);
    QEV_BIND(weyccar);
    QEV_BIND(wfpabps);
    QEV_BIND(wtesycen);
    QEV_BIND(wtesycpe);
}

}  // namespace qev::own

namespace qev::suite {

void bind_returns(Registry& registry) {
    QEV_BIND(pgetmina);
    QEV_BIND(resycen);
    QEV_BIND(tesycen);
    QEV_BIND(teyccar);
    QEV_BIND(wselobr);
    // Each writes an agency's format that nothing describes, from figures that no one computes yet.
    registry.absent(rapbse);
    registry.absent(rcoplhl);
    registry.absent(patyrcv2);
    registry.absent(patyrcv3);
    registry.absent(patyrcr3);
    registry.absent(rfpabpsc);
    registry.absent(patyrv3);
    // The census data of an employee are described nowhere.
    registry.absent(teycper);
    registry.absent(weycenso);
    registry.absent(resycper);
}

}  // namespace qev::suite
