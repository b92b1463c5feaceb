// Where the pictures of the premises are kept.
#pragma once

#include "platform/core/settings.h"

namespace qev {

inline Text picture_path(const Settings& settings, const Text& file_name) {
    return settings.path_of("fotos/" + file_name);
}

}  // namespace qev
