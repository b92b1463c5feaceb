// The two levels that the overtime forms share: the authorisation of one employee's overtime on one date, and the
// grid of its marks.
#pragma once

#include "platform/screens/transaction_form.h"
#include "schema/overtime.h"

namespace qev {

// The header's key, the employee's data, who authorises and the limits. An employee other than 0 is fixed, and so is
// the date given when `fixes_date`.
Level<Profec>& overtime_header(TransactionForm& form, int employee, const Date& date, bool fixes_date);
// The marks of the header, at most four, each where it was worked: by default, where the employee works.
Level<Prohor>& overtime_marks(TransactionForm& form, Level<Profec>& header);

}  // namespace qev
