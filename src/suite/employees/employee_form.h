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

}  // namespace qev::suite
