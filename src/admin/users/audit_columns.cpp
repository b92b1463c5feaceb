/*
 * Gives a list of audit events its five columns. The user's name is looked up in a directory that
 * is read anew on each reload, so drawing a row needs no query of its own.
 */
#include "admin/users/audit_columns.h"

#include "admin/users/user_directory.h"

namespace qev {

void add_audit_columns(ListPanel<Audito>& list) {
    // The list holds this variable, because the lambdas that refer to it run after this function
    // has returned. It is empty until the first reload fills it, and the user column relies on
    // that.
    auto& names = list.variable<std::optional<UserNames>>();
    list.on_reload([&names, &db = list.workstation().db] { names.emplace(db); });

    list.column(&Audito::audifecha, " Fecha ");
    list.column(&Audito::audihora, " Hora ");
    list.column(&Audito::logiwkst, " Puesto ");
    list.column(" Usuario ", text(10), [&names](const Audito& event) { return names->of(event.usuacod); }).capitals();
    list.column(&Audito::auditexto, " Evento ");
}

}  // namespace qev
