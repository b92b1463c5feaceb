// The programs of the chart of accounts and the accounting preferences.
#include "app/bindings.h"

namespace qev::own {

void bind_chart(Registry&) {}

}  // namespace qev::own

namespace qev::suite {

void bind_chart(Registry&) {}

}  // namespace qev::suite
