// Starts the check of passwords that have not been renewed.
#include "programs/users.h"

namespace qev::suite {

void pchkpwd(Workstation& ws) {
    achkpwd(ws);
}

}  // namespace qev::suite
