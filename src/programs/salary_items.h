// The salary items, their liquidation formulas, the liquidation types and the paid holidays.
#pragma once

#include "platform/core/program.h"

namespace qev {

// The list of salary items, the door to everything held per item.
inline constexpr Program<void()> wtrahyd{"wtrahyd", ProgramKind::panel};
// An item; 0 adds one. The code comes back.
inline constexpr Program<void(int& item)> thabyde{"thabyde", ProgramKind::form};
// Shows an item.
inline constexpr Program<void(int& item)> wverhod{"wverhod", ProgramKind::form};
// Chooses an item.
inline constexpr Program<void(int& item)> wselhade{"wselhade", ProgramKind::prompt};
// Lists the items.
inline constexpr Program<void(Output output)> rabhade{"rabhade", ProgramKind::report};

// The files held per item, each of its own tables.
inline constexpr Program<void(int& item, Text& kind, int& calculation)> thydapo{"thydapo", ProgramKind::form};
inline constexpr Program<void(int& item, Text& description)> tirpfep{"tirpfep", ProgramKind::form};
inline constexpr Program<void(int& item, Text& description)> tfonasae{"tfonasae", ProgramKind::form};
inline constexpr Program<void(int& item, Text& description)> taporte{"taporte", ProgramKind::form};
inline constexpr Program<void(int& item)> tantig{"tantig", ProgramKind::form};
inline constexpr Program<void(int& item)> wfichhyd{"wfichhyd", ProgramKind::report};
inline constexpr Program<void(int& item)> timphyd{"timphyd", ProgramKind::form};

// The liquidation formulas.
inline constexpr Program<void()> tsuform{"tsuform", ProgramKind::form};
inline constexpr Program<void()> rsuform{"rsuform", ProgramKind::report};
// Shows a formula.
inline constexpr Program<void(int& formula)> wveforl{"wveforl", ProgramKind::form};
// Chooses a liquidation formula.
inline constexpr Program<void(int& formula)> wselfor{"wselfor", ProgramKind::prompt};

// The liquidation types.
inline constexpr Program<void()> ttiliq{"ttiliq", ProgramKind::form};
// Chooses a liquidation type.
inline constexpr Program<void(Text& type)> wtiliq{"wtiliq", ProgramKind::prompt};

// The paid holidays.
inline constexpr Program<void()> tdifepe{"tdifepe", ProgramKind::form};
// Chooses a paid holiday.
inline constexpr Program<void(int& month, int& day)> wdifepe{"wdifepe", ProgramKind::prompt};

}  // namespace qev
