#include "platform/core/process.h"

#include <csignal>

namespace qev {

void take_file_size_limits_as_errors() {
    std::signal(SIGXFSZ, SIG_IGN);
}

}  // namespace qev
