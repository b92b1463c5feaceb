// A clerk with every right over a small journal, on Monday 16/03/2026. The dollar is at 40 and the euro at 45.
#pragma once

#include "accounting/journal/posting.h"
#include "programs/journal.h"
#include "schema/accounting_preferences.h"
#include "schema/chart.h"
#include "schema/company.h"
#include "schema/currencies.h"
#include "schema/menus.h"
#include "schema/users.h"
#include "support/clerk.h"
#include "support/testing.h"

namespace qev {

// The branches, currencies and accounts of a small journal, and every right over it to the supervisor.
inline void set_up_small_journal(Database& db) {
    db.insert_all(sucu, {{1, "CASA CENTRAL"}, {2, "Salto"}});
    db.insert_all(moneda, {{1, "$"}, {2, "U$S"}, {3, "EUR"}});
    db.insert_all(cotiza, {{2, day("02/01/2026"), 30}, {2, day("13/03/2026"), 40}, {3, day("13/03/2026"), 45}});
    db.insert_all(rubros, {{110101001, "CAJA MONEDA NACIONAL", 1},
                           {110102002, "BANCO CTA. CTE. DOLARES", 2},
                           {110102003, "BANCO EUROS", 3},
                           {410101001, "VENTAS", 1}});
    db.insert_all(imputa, {{101, 110101001}, {102, 110102002}, {103, 110102003}, {401, 410101001}});
    for (const int level : {1, 2, 3, 5}) db.insert(rights, {1014, level, supervisor});
}

class JournalDesk : public testing::Test {
protected:
    JournalDesk() { set_up_small_journal(db); }

    // A sale for cash.
    int add_sale(const Text& date, Decimal amount, int journal = general_journal, int number = 0) {
        Entry entry{.header = {.nro_asient = number,
                               .fecha_asie = day(date),
                               .tipo_diari = journal,
                               .csucucod = 1,
                               .usuacod = supervisor},
                    .lines = {{.cod_imputa = 101, .imp_mn = amount, .debe_haber = "D", .rengsucu = 1},
                              {.cod_imputa = 401, .imp_mn = amount, .debe_haber = "H", .rengsucu = 1}}};
        return add_entry(db, entry);
    }
    void lock_before(const Text& date) { db.insert(conpre, {.defecas = day(date)}); }

    Clerk clerk;
    Database& db = clerk.db;
};

}  // namespace qev
