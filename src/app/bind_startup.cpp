// The programs of the start-up, the log-in and the menu console.
#include "app/bindings.h"
#include "platform/core/services.h"
#include "platform/screens/screen.h"
#include "programs/accounting_preferences.h"
#include "programs/menus.h"
#include "programs/site.h"
#include "programs/startup.h"

namespace qev::own {

void bind_startup(Registry& registry) {
    QEV_BIND(wentrada);
    // The program that work_at in main.cpp starts with. It calls uentrada(ws) from namespace qev,
    // where the name means the constant, so the call goes through the registry to the code bound
    // here.
    QEV_BIND(uentrada);
    QEV_BIND(wvqev);
    QEV_BIND(wfavorit);
    QEV_BIND(wabout);
    QEV_BIND(pcargame);
    QEV_BIND(puspusu);
    QEV_BIND(pgetusua);
    QEV_BIND(paudit);
}

}  // namespace qev::own

namespace qev::suite {

void bind_startup(Registry& registry) {
    QEV_BIND(xconnect);
    QEV_BIND(xgetfile);
    QEV_BIND(wlogin);
    QEV_BIND(wqev);
    QEV_BIND(pswitch);
    QEV_BIND(plogin);
    QEV_BIND(pchgpwd);
    QEV_BIND(bqev);
    QEV_BIND(ptraefav);
    QEV_BIND(paddfavo);
    QEV_BIND(pconaux);
    QEV_BIND(pgetsucu);
    QEV_BIND(pifsist);
}

}  // namespace qev::suite
