// Every table of the system. A table's definition is linked only where something names it, so whatever needs them all
// asks here.
#pragma once

#include <tuple>

#include "schema/accounting_preferences.h"
#include "schema/chart.h"
#include "schema/company.h"
#include "schema/currencies.h"
#include "schema/folders.h"
#include "schema/geography.h"
#include "schema/journal.h"
#include "schema/menus.h"
#include "schema/payment_documents.h"
#include "schema/payroll.h"
#include "schema/premises.h"
#include "schema/site.h"
#include "schema/suite.h"
#include "schema/users.h"
#include "schema/vat.h"

namespace qev {

// Returns a tuple of references to the global tables, so no table is copied and each keeps its
// record type for code that works on the typed rows. A new table reaches the callers of either
// function here once its name is added to this list and its header is included above.
inline auto typed_tables() {
    return std::tie(usuari, login, audito, qevmen, opcion, rights, paises, depart, locali, empres, sucu, natjur, locale,
                    sector, seccio, seksec, secloc, sekzls, moneda, cammon, cotiza, rubros, imputa, restri, subtot,
                    agrcod, conpre, conaut, conite, cabast, linast, pieast, numast, cosame, ivas, ivas2, ivahis, ofst,
                    oftip, ofstim, clases, folder, implim, sisimp, sisuc, impres, deposi, qevdef, platra, person, obras,
                    pacont, artmov, opfi, ofmov);
}

// Drops the record types: each address becomes a pointer to the common TableSchema, in the order
// of the list above. The pointers refer to globals, so the caller must not delete them.
inline std::vector<const TableSchema*> all_tables() {
    return std::apply([](const auto&... table) { return std::vector<const TableSchema*>{&table...}; }, typed_tables());
}

}  // namespace qev
