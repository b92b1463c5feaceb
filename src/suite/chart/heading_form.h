// What the forms of the chart share.
#pragma once

#include "platform/screens/transaction_form.h"
#include "schema/chart.h"

namespace qev::suite {

// The fields and the deletion guards of a heading. A code other than 0 fixes the key.
void declare_heading(Workstation& ws, Level<Rubros>& level, int heading);

// Makes `field` take an existing heading, with a prompt and the heading's name beside it.
Field& refer_to_heading(Workstation& ws, Field& field);

// Journal lines hold amounts in their account's currency, which therefore cannot change once there are any.
void require_same_currency_if_posted(Database& db, Decimal posting_code, int currency);

}  // namespace qev::suite
