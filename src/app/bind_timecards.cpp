// The programs of the time cards.
#include "app/bindings.h"
#include "programs/timecards.h"

namespace qev::own {

void bind_timecards(Registry& registry) {
    QEV_BIND(teysxfu);
    QEV_BIND(weysxfe);
}

}  // namespace qev::own

namespace qev::suite {

void bind_timecards(Registry& registry) {
    QEV_BIND(pcarpest);
    QEV_BIND(teysxfe);
    QEV_BIND(tkeysxfe);
    QEV_BIND(wselssl);
    QEV_BIND(wvercarp);
}

}  // namespace qev::suite
