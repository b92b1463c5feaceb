// The observation of a purchase document. The purchases program keeps those documents; without it there is none.
#include "platform/core/workstation.h"

namespace qev::suite {

void pgetdcobs(Workstation&, const Text& /*voucher*/, Text& observation) {
    observation.clear();
}

}  // namespace qev::suite
