// The programs of the time cards.
#include "app/bindings.h"
#include "programs/timecards.h"

namespace qev::own {

void bind_timecards(Registry& registry) {
    QEV_BIND(primport);
    QEV_BIND(teysxfu);
    QEV_BIND(txreloj);
    QEV_BIND(welmare);
    QEV_BIND(wemarrel);
    QEV_BIND(weysxfe);
    QEV_BIND(wrimport);
}

}  // namespace qev::own

namespace qev::suite {

void bind_timecards(Registry& registry) {
    QEV_BIND(pcarpest);
    QEV_BIND(pelmare);
    QEV_BIND(pmarrel);
    QEV_BIND(pmarrelh);
    QEV_BIND(ptarfun);
    QEV_BIND(rtarrel);
    QEV_BIND(teysxfe);
    QEV_BIND(tkeysxfe);
    QEV_BIND(wselssl);
    QEV_BIND(wseltafu);
    QEV_BIND(wvercarp);
    QEV_BIND(xrimport);

    // The other clock provider's importer reads data that nothing here describes.
    registry.absent(prelaim);
    // The hours to liquidate need the payroll calculation; nothing gives the valued hours' file or their value.
    registry.absent(phsaliq);
    registry.absent(xinthrl);
    registry.absent(pexphrl);
}

}  // namespace qev::suite
