// Premises, sectors and sections.
#pragma once

#include "platform/core/program.h"

namespace qev {

// Premises. A code other than 0 fixes the key.
inline constexpr Program<void(int premises)> tlocale{"tlocale", ProgramKind::form};

// Chooses a premises.
inline constexpr Program<void(int& premises)> wselloca{"wselloca", ProgramKind::prompt};

// The file name of a premises' picture, or blank. The premises form passes no name.
inline constexpr Program<void(int premises, const Text& name, Text& picture)> pbscofs{"pbscofs",
                                                                                      ProgramKind::procedure};

// Sectors. A code other than 0 fixes the key.
inline constexpr Program<void(int code)> tsector{"tsector", ProgramKind::form};

// Chooses a sector.
inline constexpr Program<void(int& sector)> wselsect{"wselsect", ProgramKind::prompt};

// Sections. A code other than 0 fixes the key.
inline constexpr Program<void(int code)> tseccio{"tseccio", ProgramKind::form};

// Chooses a section.
inline constexpr Program<void(int& section)> wselsecc{"wselsecc", ProgramKind::prompt};

// The sections allowed in each sector.
inline constexpr Program<void()> tsecsec{"tsecsec", ProgramKind::form};

// Chooses a sector of a premises.
inline constexpr Program<void(int& premises, int& sector)> wselsl{"wselsl", ProgramKind::prompt};

// A sector of a premises; sector 0 adds one.
inline constexpr Program<void(int& premises, int sector)> tsectlo{"tsectlo", ProgramKind::form};

// Chooses a sector and section of a premises.
inline constexpr Program<void(int premises, int& sector, int& section)> wselss{"wselss", ProgramKind::prompt};

// Adds a section to a sector of a premises, which it asks for. `lowest_sector` comes back low enough to list it.
inline constexpr Program<void(int current_sector, int& lowest_sector, int section)> tsecsl{"tsecsl", ProgramKind::form};

}  // namespace qev
