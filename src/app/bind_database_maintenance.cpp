// The programs that look after the database.
#include "app/bindings.h"
#include "programs/database_maintenance.h"

namespace qev::own {

// Moving a line between this function and its namesake in qev::suite changes both the origin
// recorded and the namespace in which the linker looks for the code, so the function's definition
// has to move with it.
void bind_database_maintenance(Registry& registry) {
    QEV_BIND(reload_item_redundancy);
    QEV_BIND(preorg);
    QEV_BIND(c1);
    QEV_BIND(c2);
    QEV_BIND(c3);
    QEV_BIND(c6);
    QEV_BIND(c26);
    QEV_BIND(c28);
    QEV_BIND(c34);
    QEV_BIND(c53);
    QEV_BIND(c94);
    QEV_BIND(c122);
    QEV_BIND(c137);
    QEV_BIND(c141);
    QEV_BIND(chkindx);
    QEV_BIND(pqevback);
    QEV_BIND(psueback);
    QEV_BIND(dosshell);
    QEV_BIND(wbrowse);
    QEV_BIND(wsql);
}

}  // namespace qev::own

namespace qev::suite {

void bind_database_maintenance(Registry& registry) {
    QEV_BIND(precarga);
    QEV_BIND(isdbf);
    QEV_BIND(xbrowse);
}

}  // namespace qev::suite
