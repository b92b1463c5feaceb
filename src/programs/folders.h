// Folders and their classes.
#pragma once

#include "platform/core/program.h"

namespace qev {

// Classes of folders.
inline constexpr Program<void()> tclases{"tclases", ProgramKind::form};

// The list of folders.
inline constexpr Program<void()> wcarpet{"wcarpet", ProgramKind::panel};

// Edits a folder; a blank type and 0 add one.
inline constexpr Program<void(const Text& type, int number)> tcarpcon{"tcarpcon", ProgramKind::form};

// Chooses one of the folder types in use.
inline constexpr Program<void(Text& type)> wselctip{"wselctip", ProgramKind::prompt};

// A folder's balance.
inline constexpr Program<void(const Text& type, int number)> wbalcarp{"wbalcarp", ProgramKind::panel};

// The view of a fixed asset.
inline constexpr Program<void()> wveracfi{"wveracfi", ProgramKind::panel};

}  // namespace qev
