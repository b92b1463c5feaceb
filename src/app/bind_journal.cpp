// The programs of journal entries.
#include "app/bindings.h"
#include "programs/journal.h"

namespace qev::own {

void bind_journal(Registry&) {}

}  // namespace qev::own

namespace qev::suite {

void bind_journal(Registry& registry) {
    QEV_BIND(pgenras);
    QEV_BIND(pgrcaas);
    QEV_BIND(presras);
    QEV_BIND(pastoext);
    QEV_BIND(wastosup);
    QEV_BIND(pdestdi);
    QEV_BIND(ptag);
    QEV_BIND(ptienepe);
}

}  // namespace qev::suite
