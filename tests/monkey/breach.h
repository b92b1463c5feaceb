// Ends the monkey's visit when something that must always hold does not.
#pragma once

#include <stdexcept>

#include "platform/core/text.h"

namespace qev {

inline void insist(bool holds, const Text& breach) {
    if (!holds) throw std::runtime_error{breach.toStdString()};
}

}  // namespace qev
