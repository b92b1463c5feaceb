// The programs of the financial statements and the ledgers.
#include "accounting/statements/balance_matrix.h"
#include "app/bindings.h"
#include "programs/statements.h"

namespace qev::own {

void bind_statements(Registry& registry) {
    QEV_BIND(wessiyre);
    QEV_BIND(pessiyr);
    QEV_BIND(resr1);
    QEV_BIND(resr2);
    QEV_BIND(wbalana);
    QEV_BIND(rbalana);
    QEV_BIND(pexbala);
    QEV_BIND(pexbala3);
    QEV_BIND(wmayor);
    // The rmay names are separate constants, each with its own Code, from which the macro takes
    // the signature. A change to one Code therefore calls for a change to that function's
    // definition, and not to this list.
    QEV_BIND(rmayor);
    QEV_BIND(rmayord);
    QEV_BIND(rmayou);
    QEV_BIND(rmayoud);
    QEV_BIND(rmayana);
    QEV_BIND(pexpmay);
}

}  // namespace qev::own

namespace qev::suite {

void bind_statements(Registry& registry) {
    QEV_BIND(pexpesr);
    QEV_BIND(pgetdcobs);
}

}  // namespace qev::suite
