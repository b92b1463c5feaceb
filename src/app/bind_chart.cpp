// The programs of the chart of accounts, the accounting preferences and the folders.
#include "app/bindings.h"
#include "programs/accounting_preferences.h"
#include "programs/chart.h"
#include "programs/folders.h"

namespace qev::own {

void bind_chart(Registry& registry) {
    QEV_BIND(wagrupa);
    QEV_BIND(wcoreus);
    QEV_BIND(wcuentas);
    QEV_BIND(wplan);
    QEV_BIND(wselimpu);
    QEV_BIND(wsubtot);
    QEV_BIND(wtrarest);

    QEV_BIND(pconpref);
    QEV_BIND(pgenera);
    QEV_BIND(tconite);
    QEV_BIND(tconpre);
    QEV_BIND(wselcoit);

    QEV_BIND(tclases);
    QEV_BIND(wcarpet);
    QEV_BIND(wveracfi);
}

}  // namespace qev::own

namespace qev::suite {

void bind_chart(Registry& registry) {
    QEV_BIND(ptrarub);
    QEV_BIND(timputa);
    QEV_BIND(tplanct);
    QEV_BIND(tpplan);
    QEV_BIND(trestric);
    QEV_BIND(wiplan);
    QEV_BIND(wplcuent);
    QEV_BIND(wrplan);

    QEV_BIND(wcualbal);
    QEV_BIND(wcualmay);
    QEV_BIND(wmayorpa);
    QEV_BIND(wpases);
    QEV_BIND(wsaldmen);
    QEV_BIND(wsaldos);

    QEV_BIND(pdelstot);
    QEV_BIND(tagrupa);
    QEV_BIND(tsubtot);
    QEV_BIND(wnewagru);
    QEV_BIND(wnewstot);
    QEV_BIND(wselstot);
    QEV_BIND(wtitulos);

    QEV_BIND(pfecbloq);
    QEV_BIND(pnewclti);

    QEV_BIND(tcarpcon);
    QEV_BIND(wbalcarp);
    QEV_BIND(wselctip);

    // No table holds the lines of a user-defined report, or the members of a grouping.
    registry.absent(pexpreus);
    registry.absent(rrepusua);
    registry.absent(wagrrub);
    registry.absent(witems);
}

}  // namespace qev::suite
