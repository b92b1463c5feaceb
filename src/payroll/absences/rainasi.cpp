// The absence codes in alphabetical order, with the salary item of each.
#include "payroll/absences/code_listings.h"

namespace qev::own {

void rainasi(Workstation& ws, Output output) {
    print_codes(ws, output, CodeOrder::alphabetic);
}

}  // namespace qev::own
