/*
 * Prepares a database by running the areas' seed and sample functions in a fixed order, each run
 * inside one transaction. set_up creates the tables before any seed writes to them, and
 * load_sample reads those tables to decide what to load. The accounting's samples go in together
 * or not at all, while each payroll share is decided by its own sign.
 */
#include "app/setup.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "app/seed/seed.h"
#include "platform/tables/database.h"

namespace qev {
namespace {

// Accounts, journal entries, sectors and employees: no seed adds any, and a company in use has some.
constexpr std::array<std::string_view, 4> signs_of_use{"rubros", "cabast", "sector", "person"};

// One row in one of the four tables is enough to answer true.
bool company_has_data(Database& db) {
    return std::ranges::any_of(declared_tables(), [&](const TableSchema* table) {
        return std::ranges::count(signs_of_use, table->name()) > 0 && db.rows(*table).any();
    });
}

}  // namespace

void set_up(Workstation& ws) {
    ws.db.transaction([&] {
        ws.db.create_missing(declared_tables());
        for (const auto seed : {seed_startup, seed_masters, seed_chart, seed_journal, seed_site}) seed(ws);
    });
}

bool load_sample(Workstation& ws) {
    bool loaded = false;
    ws.db.transaction([&] {
        // Cleared inside the body as well, so that if the transaction runs it again, no answer is
        // left from the earlier run.
        loaded = false;
        if (!company_has_data(ws.db)) {
            for (const auto sample : {sample_startup, sample_masters, sample_chart, sample_journal, sample_site})
                sample(ws);
            loaded = true;
        }
        // Each sign is read after the earlier shares have loaded, so a share that filled a later
        // one's sign table would keep that one from loading.
        for (const PayrollSample& share : payroll_samples()) {
            if (ws.db.rows(*share.sign).any()) continue;
            share.load(ws);
            loaded = true;
        }
    });
    return loaded;
}

}  // namespace qev
