// Declares the two leading keys of the sectors, and of the sections, of a premises.
#pragma once

#include "platform/screens/level.h"
#include "programs/premises.h"
#include "schema/company.h"
#include "schema/premises.h"

namespace qev::suite {

template <class Row>
Field& premises_key(Level<Row>& level) {
    return level.key(&Row::cod_local, "Local")
        .prompt(wselloca)
        .refers_to(locale, "No existe Local.")
        .shows(sucu, &Sucu::sucunom);
}

template <class Row>
Field& sector_key(Level<Row>& level) {
    return level.key(&Row::cod_sector, "Sector")
        .prompt(wselsect)
        .refers_to(sector, "No existe Sector.")
        .shows(sector, &Sector::des_sector);
}

}  // namespace qev::suite
