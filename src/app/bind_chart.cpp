// The programs of the chart of accounts, the accounting preferences and the folders.
#include "app/bindings.h"
#include "programs/accounting_preferences.h"
#include "programs/chart.h"
#include "programs/folders.h"

namespace qev::own {

void bind_chart(Registry& registry) {
    QEV_BIND(pconpref);
    QEV_BIND(pgenera);
}

}  // namespace qev::own

namespace qev::suite {

void bind_chart(Registry& registry) {
    QEV_BIND(pfecbloq);
    QEV_BIND(pnewclti);
    QEV_BIND(ptrarub);

    // No table holds the lines of a user-defined report, or the members of a grouping.
    registry.absent(pexpreus);
    registry.absent(rrepusua);
    registry.absent(wagrrub);
    registry.absent(witems);
}

}  // namespace qev::suite
