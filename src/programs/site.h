// The site's configuration, printers and print formats.
#pragma once

#include "platform/core/program.h"

namespace qev {

// The subsystems in use, and their defaults by branch.
inline constexpr Program<void()> tsisimp{"tsisimp", ProgramKind::form};

// 1 when the site uses a subsystem of the suite, else 0.
inline constexpr Program<void(const Text& subsystem, int& in_use)> pifsist{"pifsist", ProgramKind::procedure};

// Chooses a warehouse, and can add one.
inline constexpr Program<void(int& warehouse)> wseldepo{"wseldepo", ProgramKind::prompt};

// Printers.
inline constexpr Program<void()> timpres{"timpres", ProgramKind::form};

// Chooses a printer.
inline constexpr Program<void(int& printer)> wselimpr{"wselimpr", ProgramKind::prompt};

// The fields that print formats can use.
inline constexpr Program<void()> tkqevdef{"tkqevdef", ProgramKind::form};

// Asks which print format to edit.
inline constexpr Program<void()> wxedit{"wxedit", ProgramKind::panel};

// The editor of print formats. Not installed.
inline constexpr Program<void(const Text& format, const Text& dictionary)> xeditfmt{"xeditfmt", ProgramKind::panel};

}  // namespace qev
