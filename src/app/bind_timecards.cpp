// The programs of the time cards.
#include "app/bindings.h"
#include "programs/timecards.h"

namespace qev::own {

void bind_timecards(Registry& registry) {
    QEV_BIND(primport);
    QEV_BIND(teysxfu);
    QEV_BIND(txreloj);
    QEV_BIND(welmare);
    QEV_BIND(weysxfe);
    QEV_BIND(wrimport);
}

}  // namespace qev::own

namespace qev::suite {

void bind_timecards(Registry& registry) {
    QEV_BIND(pcarpest);
    QEV_BIND(pelmare);
    QEV_BIND(teysxfe);
    QEV_BIND(tkeysxfe);
    QEV_BIND(wselssl);
    QEV_BIND(wvercarp);
    QEV_BIND(xrimport);

    // The other clock provider's importer reads data that nothing here describes.
    registry.absent(prelaim);
}

}  // namespace qev::suite
