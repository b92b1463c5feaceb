// The text that names a report's period.
#include "platform/core/workstation.h"

namespace qev::suite {

void pgettime(Workstation&, Date from, Date to, Text& period) {
    period = (from.is_empty() ? "inicio" : date_to_long_text(from)) + " al " +
             (to.is_empty() ? "final" : date_to_long_text(to));
}

}  // namespace qev::suite
