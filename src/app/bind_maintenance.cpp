// The programs of journal maintenance and the year-end.
#include "app/bindings.h"
#include "programs/journal_maintenance.h"

namespace qev::own {

void bind_maintenance(Registry& registry) {
    QEV_BIND(wrecaca);
    QEV_BIND(precaca);
    QEV_BIND(wresaco);
    QEV_BIND(presaco);
    QEV_BIND(wremimpu);
    QEV_BIND(premimpu);
    QEV_BIND(welxraas);
    QEV_BIND(pelxraas);
    QEV_BIND(wrenast);
    QEV_BIND(prenast);
    QEV_BIND(pnroant);
    QEV_BIND(wdifasi);
    QEV_BIND(rdifasi);
    QEV_BIND(wajusasi);
    QEV_BIND(wcondifc);
    QEV_BIND(wcieape);
}

}  // namespace qev::own

namespace qev::suite {

// Likeness of names does not tell the namespace: pajusasi, pcondifc and pcieape are bound here
// while wajusasi, wcondifc and wcieape are in qev::own, yet wrecaca and precaca are both in
// qev::own.
void bind_maintenance(Registry& registry) {
    QEV_BIND(pajusasi);
    QEV_BIND(pelimas);
    QEV_BIND(pbscoco);
    QEV_BIND(pcondifc);
    QEV_BIND(prevbuyc);
    QEV_BIND(pbcoasdi);
    QEV_BIND(pcieape);
}

}  // namespace qev::suite
