// Passwords are stored only as salted Argon2id hashes.
#pragma once

#include "platform/core/text.h"

namespace qev {

inline constexpr int longest_password = 64;

Text hash_password(const Text& password);
// Nothing matches a blank hash, and finding that out takes as long as with a real one.
bool password_matches(const Text& hash, const Text& password);

}  // namespace qev
