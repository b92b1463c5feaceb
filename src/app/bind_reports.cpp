// The programs of the journal, balance and cash reports.
#include "app/bindings.h"

namespace qev::own {

void bind_reports(Registry&) {}

}  // namespace qev::own

namespace qev::suite {

void bind_reports(Registry&) {}

}  // namespace qev::suite
