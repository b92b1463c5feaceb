// Deletes an employee who was never liquidated, with every row of his in other tables, lest they pass to the next
// employee given his code.
#include <cstring>

#include "payroll/employees/liquidated.h"
#include "platform/core/workstation.h"
#include "platform/tables/database.h"
#include "schema/employees.h"

namespace qev::suite {

void pdelfunc(Workstation& ws, int employee) {
    // Whoever holds him, as the accumulations form does, may be about to write him.
    const RecordLock lock = ws.db.try_lock(person, {Value{employee}});
    require(static_cast<bool>(lock), "Registro  reservado por otro");
    require(!was_liquidated(ws.db, employee), "No se Puede Eliminar un Funcionario que fue Liquidado");
    ws.db.transaction([&] {
        for (const TableSchema* table : declared_tables()) {
            if (table == &person) continue;
            for (const Column& column : table->columns()) {
                if (std::strcmp(column.name, "cod_per") != 0) continue;
                Selection his = ws.db.rows(*table).selection();
                his.conditions.push_back({column.member, Is::equal, Value{employee}});
                RowSet{ws.db, std::move(his)}.remove_all();
            }
        }
        ws.db.remove(person, employee);
    });
}

}  // namespace qev::suite
