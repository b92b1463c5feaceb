// The programs of journal entries.
#include "app/bindings.h"

namespace qev::own {

void bind_journal(Registry&) {}

}  // namespace qev::own

namespace qev::suite {

void bind_journal(Registry&) {}

}  // namespace qev::suite
