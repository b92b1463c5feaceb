// The accounts that the preferences name for automatic entries.
#pragma once

#include "platform/tables/database.h"
#include "programs/journal_maintenance.h"
#include "schema/accounting_preferences.h"

namespace qev {

inline SlotAccount slot_account(Database& db, int slot) {
    const Conaut row = db.find_or_blank(conaut, preferences_key, slot);
    return {row.cod_imputa, row.cod_sector, row.cod_seccio};
}

}  // namespace qev
