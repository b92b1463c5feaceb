// The accounting preferences and the items of automatic entries.
#pragma once

#include "platform/core/program.h"

namespace qev {

// The preferences, with the accounts of automatic entries.
inline constexpr Program<void()> tconpre{"tconpre", ProgramKind::form};

// The lock date, the branch of new entries, and "S" when the accounting covers that branch alone.
inline constexpr Program<void(Date& lock_date, int& branch, Text& single_branch)> pconpref{"pconpref",
                                                                                           ProgramKind::procedure};

// The lock date.
inline constexpr Program<void(Date& lock_date)> pfecbloq{"pfecbloq", ProgramKind::procedure};

// "S" when the accounting is auxiliary.
inline constexpr Program<void(Text& auxiliary)> pconaux{"pconaux", ProgramKind::procedure};

// "S" when automatic entries can be made for "COM" (purchases) or "VEN" (sales), else "N".
inline constexpr Program<void(const Text& circuit, Text& answer)> pgenera{"pgenera", ProgramKind::procedure};

// Tells the suite that the preferences were stored.
inline constexpr Program<void(int user, const Text& kind)> pnewclti{"pnewclti", ProgramKind::procedure, false};

// The items of automatic entries.
inline constexpr Program<void()> tconite{"tconite", ProgramKind::form};

// Chooses an item.
inline constexpr Program<void(int& item)> wselcoit{"wselcoit", ProgramKind::prompt};

}  // namespace qev
