// The programs of the journal, balance and cash reports.
#include "app/bindings.h"
#include "programs/accounting_reports.h"

namespace qev::own {

void bind_reports(Registry& registry) {
    QEV_BIND(wdiario);
    QEV_BIND(rdiario);
    QEV_BIND(rdiarvar);

    QEV_BIND(wbalance);
    QEV_BIND(rbalance);
    QEV_BIND(rbalavar);
    QEV_BIND(pbalanc);
    QEV_BIND(pbalava);

    QEV_BIND(wplacaj);
    QEV_BIND(wflucaj);
    QEV_BIND(wbalsss);
    QEV_BIND(wexpxsec);
}

}  // namespace qev::own

namespace qev::suite {

void bind_reports(Registry&) {}

}  // namespace qev::suite
