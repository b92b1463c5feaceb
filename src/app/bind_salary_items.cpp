// The programs of the salary items, the formulas, the liquidation types and the paid holidays.
#include "app/bindings.h"
#include "programs/salary_items.h"

namespace qev::own {

void bind_salary_items(Registry& registry) {
    QEV_BIND(rsuform);
    QEV_BIND(tdifepe);
    QEV_BIND(ttiliq);
    QEV_BIND(tsuform);
    QEV_BIND(wtrahyd);
}

}  // namespace qev::own

namespace qev::suite {

void bind_salary_items(Registry& registry) {
    QEV_BIND(rabhade);
    QEV_BIND(thabyde);
    QEV_BIND(wdifepe);
    QEV_BIND(wselfor);
    QEV_BIND(wselhade);
    QEV_BIND(wtiliq);
    QEV_BIND(wveforl);
    QEV_BIND(wverhod);
    // Each keeps tables of its own that nothing describes.
    registry.absent(thydapo);
    registry.absent(tirpfep);
    registry.absent(tfonasae);
    registry.absent(taporte);
    registry.absent(tantig);
    registry.absent(wfichhyd);
    registry.absent(timphyd);
}

}  // namespace qev::suite
