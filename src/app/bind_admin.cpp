// The programs of users, workstations, the audit trail, menus and rights.
#include "app/bindings.h"
#include "programs/menus.h"
#include "programs/users.h"

namespace qev::own {

// QEV_BIND(wusuario) declares the function qev::own::wusuario with the signature held by the
// constant qev::wusuario, then hands registry.bind the constant, Origin::own and the function. The
// parameter must stay named registry, because the macro uses that name.
void bind_admin(Registry& registry) {
    QEV_BIND(wusuario);
    QEV_BIND(wselusua);
    QEV_BIND(wpuestos);
    QEV_BIND(waudgral);
    QEV_BIND(taudito);
    QEV_BIND(wrepaudi);
    QEV_BIND(wmenus);
    QEV_BIND(tmenus);
    QEV_BIND(wvqev2);
    QEV_BIND(wpropaga);
    QEV_BIND(pgiveall);
    QEV_BIND(plimpiar);
}

}  // namespace qev::own

namespace qev::suite {

// The same macro records Origin::suite here, since it finds origin in the enclosing namespace. The
// code must be defined in qev::suite, or the link fails.
void bind_admin(Registry& registry) {
    QEV_BIND(wnewusua);
    QEV_BIND(tusuari);
    QEV_BIND(wdelusua);
    QEV_BIND(wrights);
    QEV_BIND(wcopperm);
    QEV_BIND(wfavman);
    QEV_BIND(rusuario);
    QEV_BIND(pchkpwd);
    QEV_BIND(achkpwd);
    QEV_BIND(tlogin);
    QEV_BIND(tpuesto);
    QEV_BIND(rpuestos);
    QEV_BIND(waudito);
    QEV_BIND(waudpue);
    QEV_BIND(wdelaudi);
    QEV_BIND(raudito);
    QEV_BIND(pexpaud);
    QEV_BIND(tmenus2);
    QEV_BIND(tmenus3);
    QEV_BIND(wselmenu);
    QEV_BIND(wselmopt);
    QEV_BIND(rmenus);
    QEV_BIND(wrights2);
    QEV_BIND(pnwright);
    QEV_BIND(pdlright);
    QEV_BIND(ppropaga);
}

}  // namespace qev::suite
