// The text file of balances by account alone.
#include "suite/reports/balances_file.h"

namespace qev::suite {

void pexpxnul(Workstation& ws, int from_month, int from_year, int to_month, int to_year, const Text& separator,
              const Text& file, const Text& times_100, const Text& with_closing) {
    write_balances_file(ws, whole_months(from_month, from_year, to_month, to_year), closing_entries(with_closing),
                        {file, separator, times_100 == "S", {}});
}

}  // namespace qev::suite
