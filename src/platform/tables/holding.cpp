/*
 * Runs work in one transaction with all the given tables locked, then clears the status line if
 * the count of cancels has not moved.
 */
#include "platform/tables/holding.h"

#include <QScopeGuard>

#include "platform/tables/database.h"

namespace qev {

void run_holding(Workstation& ws, std::initializer_list<const TableSchema*> tables, const std::function<void()>& work) {
    const int cancels = ws.ui.cancels();
    const auto clearing = qScopeGuard([&] {
        if (ws.ui.cancels() == cancels) ws.ui.show_status_message({});
    });
    ws.db.transaction([&] {
        // Keeps the handles until `work` has returned or thrown.
        std::vector<RecordLock> locks;
        for (const TableSchema* table : tables) locks.push_back(ws.db.lock_all_records(*table));
        work();
    });
}

}  // namespace qev
