// The programs of the financial statements and the ledgers.
#include "app/bindings.h"

namespace qev::own {

void bind_statements(Registry&) {}

}  // namespace qev::own

namespace qev::suite {

void bind_statements(Registry&) {}

}  // namespace qev::suite
