// The programs that look after the database.
#include "app/bindings.h"
#include "programs/database_maintenance.h"

namespace qev::own {

void bind_database_maintenance(Registry& registry) {
    QEV_BIND(reload_item_redundancy);
    QEV_BIND(preorg);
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
