// What an employee's code refers to through his staff row, as every form that takes one checks it.
#pragma once

#include <functional>
#include <initializer_list>

#include "platform/screens/field.h"

namespace qev {

class Database;

enum class StaffReference { schedule, branch, sector, section };

// Has `field` refuse an employee who does not exist, and then one whose staff row refers to a schedule, branch, sector
// or section that does not, each with its message, in the order that the form gives. `employee` answers his code,
// which may be the field's own value or the key beside it.
Field& refers_to_staff(Field& field, Database& db, std::function<int()> employee,
                       std::initializer_list<StaffReference> order);

}  // namespace qev
