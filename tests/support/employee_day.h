// A form of one employee's day, opened as another program opens it.
#pragma once

#include "support/clerk.h"

namespace qev {

// The form runs in the caller's mode, on arguments that live as long as it does and that it may change, for the test
// to read afterwards. A blank date is an empty one.
struct EmployeeDay {
    Clerk& open(Clerk& clerk, const auto& form, int given_employee, const Text& given_date, const Text& given_mode) {
        employee = given_employee;
        date = given_date.isEmpty() ? Date{} : day(given_date);
        mode = given_mode;
        return clerk.run([this, &clerk, &form] { form(clerk.ws, employee, date, mode); });
    }

    int employee = 0;
    Date date;
    Text mode;
};

}  // namespace qev
