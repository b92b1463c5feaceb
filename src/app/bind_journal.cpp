// The programs of journal entries.
#include "app/bindings.h"
#include "programs/journal.h"

namespace qev::own {

void bind_journal(Registry& registry) {
    QEV_BIND(wtrabasi);
    QEV_BIND(tnroast);
    QEV_BIND(tsameco);
    QEV_BIND(tiasien);
}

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
    QEV_BIND(wasvernw);
    QEV_BIND(wverasie);
    QEV_BIND(wtipodi);
    QEV_BIND(wpidefch);
    QEV_BIND(wbuscasi);
    QEV_BIND(wlscoas);
    // Without the macro no function is declared, so wtraacfi here is the constant qev::wtraacfi,
    // and the program links though qev::suite has no code of that name.
    registry.absent(wtraacfi);
}

}  // namespace qev::suite
