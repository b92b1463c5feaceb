// Tells the suite that the preferences were stored. None of the programs installed here needs to know.
#include "platform/core/workstation.h"

namespace qev::suite {

void pnewclti(Workstation&, int, const Text&) {}

}  // namespace qev::suite
