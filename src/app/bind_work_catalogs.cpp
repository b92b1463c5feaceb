// The programs of the work catalogs, the health insurers and the works.
#include "app/bindings.h"
#include "programs/insurers.h"
#include "programs/work_catalogs.h"

namespace qev::own {

void bind_work_catalogs(Registry& registry) {
    QEV_BIND(pgendesd);
    QEV_BIND(rhorario);
    QEV_BIND(wtracar);
    QEV_BIND(wtrahora);
    QEV_BIND(wtraloca);
    QEV_BIND(wtraptra);

    QEV_BIND(wtramut);
    QEV_BIND(wtraobr);
}

}  // namespace qev::own

namespace qev::suite {

void bind_work_catalogs(Registry& registry) {
    QEV_BIND(rphorari);
    QEV_BIND(tcargos);
    QEV_BIND(thorari);
    QEV_BIND(tpltra);
    QEV_BIND(wlcargos);
    QEV_BIND(wselcarg);
    QEV_BIND(wtrasect);
    // Each would need a table or a ministry's form that nothing describes.
    registry.absent(tcartar);
    registry.absent(wsueimp);
    registry.absent(wtrapept);
    registry.absent(wplatra);

    QEV_BIND(tmutual);
    QEV_BIND(tobras);
    QEV_BIND(wlmutual);
    QEV_BIND(wrobras);
    registry.absent(whotrxdi);
    registry.absent(wcohoob);
}

}  // namespace qev::suite
