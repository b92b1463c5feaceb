// Masks are positional templates: "99999,999,999.99", "9,9,99,99,999", "99/99/9999", "XXXX", "!!!".
#pragma once

#include "platform/core/value.h"

namespace qev {

// A number is right-aligned in the mask's width and rounded half away from zero to its decimals; a separator shows
// only between digits; a number too long for the mask is given whole. A date shows a two-digit year under "99/99/99"
// and a four-digit one otherwise. A text is cut to the mask's width, in capitals where the mask has "!".
// An empty mask gives the plain text.
Text masked(const Value& value, const Text& mask);

// The mask of a field that names none: number(7, 2) gives "9999.99".
Text mask_for(FieldType type);
// The widest field that a numeric mask shows: "9,999.99" gives number(7, 2).
FieldType number_of_mask(const Text& mask);

}  // namespace qev
