// The fields of an address. Each gives `code`, the field declared last, its prompt, its check and the name beside it.
#pragma once

#include "platform/screens/screen.h"

namespace qev {

Field& as_country(Screen& form, Field& code);
Field& as_department(Screen& form, Field& code);
Field& as_locality(Screen& form, Field& code);

}  // namespace qev
