/*
 * Writes the detail to standard error after a prefix, flushing at once.
 */
#include "platform/core/failure.h"

#include <iostream>

namespace qev {

void keep_for_the_administrator(const Text& detail) {
    std::cerr << "qev: " << detail.toStdString() << std::endl;
}

}  // namespace qev
