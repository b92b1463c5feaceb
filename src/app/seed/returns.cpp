// The sample's statistics-and-census codes, the limits of its job positions and the company's contact with the BPS.
#include "schema/returns.h"

#include "app/seed/seed.h"
#include "platform/tables/database.h"
#include "schema/company.h"
#include "schema/work_catalogs.h"

namespace qev {

// Expects sample_work_catalogs to have run first, as payroll_samples orders it, because the limits
// below go onto positions that it inserts.
void sample_returns(Workstation& ws) {
    Database& db = ws.db;
    for (const Esce& code : std::vector<Esce>{{101, "DIRECCION Y GERENCIA"},
                                              {102, "ADMINISTRACION"},
                                              {103, "COMERCIO Y VENTAS"},
                                              {104, "TRANSPORTE"},
                                              {105, "DEPOSITO Y LOGISTICA"}})
        db.insert_if_missing(esce, code);

    // Only positions whose limits nobody has set yet.
    for (const auto& [code, from, to] : {std::tuple{1, 90000, 250000},
                                         {2, 30000, 80000},
                                         {3, 28000, 60000},
                                         {4, 25000, 90000},
                                         {5, 27000, 55000},
                                         {6, 24000, 45000}}) {
        const auto position = db.find(cargos, code);
        // A position that is not there is skipped, not created, and one nonzero limit is enough to
        // leave both alone: a position with 0 and 60000 keeps them, while one with 0 and 0 and
        // code 3 gets 28000 and 60000.
        if (!position || !position->deimpo.is_zero() || !position->haimpo.is_zero()) continue;
        Cargos limited = *position;
        limited.deimpo = from;
        limited.haimpo = to;
        // The update is given the row as found as well as the changed one, so the changes are made
        // on a copy.
        db.update(cargos, *position, limited);
    }

    // Touches the first company row alone, does nothing when the table is empty, and keeps a
    // contact already written.
    if (auto company = db.walk(empres).first(); company && is_blank(company->cpersona_e)) {
        Empres with_contact = *company;
        with_contact.cpersona_e = "LAURA SILVEIRA";
        db.update(empres, *company, with_contact);
    }
}

}  // namespace qev
