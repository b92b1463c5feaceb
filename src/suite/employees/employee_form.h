// The employee's data on tab pages, shared by the form, its view and the hiring of an applicant.
#pragma once

#include <optional>

#include "platform/core/workstation.h"
#include "platform/screens/level.h"
#include "schema/applicants.h"
#include "schema/employees.h"

namespace qev::suite {

// `mode` as a record editor takes it. A new employee starts from what `applicant` holds of him, if given.
void edit_employee(Workstation& ws, int employee, const Text& mode, const std::optional<Pacont>& applicant = {});

// The employee's health insurer, chosen among the insurers and shown by name.
void declare_insurer(Workstation& ws, Level<Person>& top);

// No two employees at work share an identity card; one who has left may be hired again, under a new code.
void require_card_free(Workstation& ws, int card, int employee = 0);

// The check digit of a Uruguayan identity card: the seven digits weighted 2, 9, 8, 7, 6, 3, 4 from the left.
int card_check_digit(int card);
// A card typed or changed comes with its own digit. No card, 0, needs none.
void require_card_digit(int card, int digit);

}  // namespace qev::suite
