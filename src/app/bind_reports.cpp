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

// The screens wplacaj, wflucaj and wbalsss are bound in qev::own, but rplacaj, rflucaj and rbalsss
// here. Code in qev::own that names rplacaj still reaches it, because there the name means the
// constant and the call goes through the registry.
void bind_reports(Registry& registry) {
    QEV_BIND(pediacon);

    QEV_BIND(rplacaj);
    QEV_BIND(riplacaj);
    QEV_BIND(pexpcaj);

    QEV_BIND(rflucaj);
    QEV_BIND(pflucar);
    QEV_BIND(peflucaj);

    QEV_BIND(rbalsss);
    QEV_BIND(pexpbsss);

    QEV_BIND(pexpxsec);
    QEV_BIND(pexpxsys);
    QEV_BIND(pexpxnul);
}

}  // namespace qev::suite
