// The suite's tag for a line's code. There are no tags here, so both stay as they came.
#include "programs/journal.h"

namespace qev::suite {

void ptag(Workstation&, int& /*code*/, Text& /*label*/) {}

}  // namespace qev::suite
