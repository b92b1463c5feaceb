// Every table with the type of its rows, which declared_tables() cannot give.
#pragma once

#include <tuple>

#include "schema/absences.h"
#include "schema/accounting_preferences.h"
#include "schema/applicants.h"
#include "schema/banks.h"
#include "schema/chart.h"
#include "schema/company.h"
#include "schema/currencies.h"
#include "schema/employees.h"
#include "schema/folders.h"
#include "schema/geography.h"
#include "schema/insurers.h"
#include "schema/journal.h"
#include "schema/liquidation.h"
#include "schema/menus.h"
#include "schema/overtime.h"
#include "schema/payment_documents.h"
#include "schema/payroll_preferences.h"
#include "schema/premises.h"
#include "schema/returns.h"
#include "schema/salary_items.h"
#include "schema/site.h"
#include "schema/suite.h"
#include "schema/timecards.h"
#include "schema/users.h"
#include "schema/vat.h"
#include "schema/work_catalogs.h"

namespace qev {

// std::tie makes a tuple of references: no table is copied, and each keeps its own row type, so a
// generic lambda given to std::apply can deduce Row for every one. A table new to
// declared_tables() must be added here too, with its header above. EachMemberHasOneColumnOfItsType
// compares the two lists by count, not by name, so name each table once. Their order does not
// matter to that test.
inline auto typed_tables() {
    return std::tie(usuari, login, audito, qevmen, opcion, rights, paises, depart, locali, empres, sucu, natjur, locale,
                    sector, seccio, seksec, secloc, sekzls, moneda, cammon, cotiza, rubros, imputa, restri, subtot,
                    agrcod, conpre, conaut, conite, cabast, linast, pieast, numast, cosame, ivas, ivas2, ivahis, ofst,
                    oftip, ofstim, clases, folder, implim, sisimp, sisuc, impres, deposi, qevdef, platra, person, obras,
                    pacont, artmov, opfi, ofmov, cargos, horari, disem, mutual, poliza, nucfam, estudi, sueuni, habyde,
                    forliq, liqtip, difepe, fconfe, litife, revape, licenc, pfeces, phores, syjpre, hdpref, dbbanc,
                    bctas, esce, aghe, reloj, profec, prohor, faltas, inasis, suspen);
}

}  // namespace qev
