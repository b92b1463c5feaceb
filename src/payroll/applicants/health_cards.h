// The employees whose health card expires in a period.
#pragma once

#include "platform/tables/database.h"
#include "schema/employees.h"

namespace qev {

// Former employees count, and so do those with no expiry recorded when the period starts empty: an empty date is
// earlier than any other.
inline Walk<Person> health_cards_expiring(Database& db, Date from, Date to) {
    return db.walk(person).where(&Person::vto_carnet, Is::at_least, from).where(&Person::vto_carnet, Is::at_most, to);
}

}  // namespace qev
