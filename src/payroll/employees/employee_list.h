// The list of employees, as the console shows it and the employee prompt offers it.
#pragma once

#include "platform/screens/list_panel.h"
#include "schema/employees.h"

namespace qev {

// The three filters: the lowest code, a piece of one part of the name, and the leaving cause, 0 for those employed.
void filter_employees(ListPanel<Person>& list, Database& db);
// Code, name and identity card.
void show_employees(ListPanel<Person>& list);

}  // namespace qev
