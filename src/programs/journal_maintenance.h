// The runs that rewrite the journal, and the year's end. Each is reached through its panel, which checks and audits.
#pragma once

#include "platform/core/program.h"

namespace qev {

// What an automatic-entry slot posts to; all zero when the slot is not set.
struct SlotAccount {
    Decimal posting_code;
    int sector{};
    int section{};
};

// Asks for precaca.
inline constexpr Program<void()> wrecaca{"wrecaca", ProgramKind::panel};

// Recomputes the totals of a period's entries.
inline constexpr Program<void(Date from, Date to)> precaca{"precaca", ProgramKind::procedure, false};

// Asks for presaco.
inline constexpr Program<void()> wresaco{"wresaco", ProgramKind::panel};

// Rebuilds the balances of a month.
inline constexpr Program<void(Date first_day)> presaco{"presaco", ProgramKind::procedure, false};

// Asks for premimpu.
inline constexpr Program<void()> wremimpu{"wremimpu", ProgramKind::panel};

// Replaces a posting code in a period's entries.
inline constexpr Program<void(Decimal old_code, Decimal new_code, Date from, Date to)> premimpu{
    "premimpu", ProgramKind::procedure, false};

// Asks for pelxraas.
inline constexpr Program<void()> welxraas{"welxraas", ProgramKind::panel};

// Deletes a period's entries of one journal.
inline constexpr Program<void(Date from, Date to, int journal)> pelxraas{"pelxraas", ProgramKind::procedure, false};

// Asks for prenast.
inline constexpr Program<void()> wrenast{"wrenast", ProgramKind::panel};

// Renumbers all the entries by date.
inline constexpr Program<void()> prenast{"prenast", ProgramKind::procedure, false};

// The first pass of prenast: notes the present numbers.
inline constexpr Program<void()> pnroant{"pnroant", ProgramKind::procedure, false};

// Asks for rdifasi.
inline constexpr Program<void()> wdifasi{"wdifasi", ProgramKind::panel};

// Lists the unbalanced entries.
inline constexpr Program<void(Date from, Date to, int from_branch, int to_branch, Decimal tolerance, Output output)>
    rdifasi{"rdifasi", ProgramKind::report};

// Asks for pajusasi.
inline constexpr Program<void()> wajusasi{"wajusasi", ProgramKind::panel};

// Adds a balancing line to the entries that are out by little.
inline constexpr Program<void(Date from, Date to, Decimal posting_code, int sector, int section, int journal,
                              Decimal largest_difference, const Text& user_name)>
    pajusasi{"pajusasi", ProgramKind::procedure, false};

// Asks for the exchange-difference entries.
inline constexpr Program<void()> wcondifc{"wcondifc", ProgramKind::panel};

// Deletes a period's entries of one kind.
inline constexpr Program<void(Date from, Date to, const Text& kind)> pelimas{"pelimas", ProgramKind::procedure, false};

// Moves the date back to the latest that has a rate; fails when there is none.
inline constexpr Program<void(int currency, Date& rate_date)> pbscoco{"pbscoco", ProgramKind::procedure, false};

// Stores the entry that restates the foreign-currency accounts.
inline constexpr Program<void(Date from, Date to, Date entry_date, Date rate_date)> pcondifc{
    "pcondifc", ProgramKind::procedure, false};

// Stores the entry that restates the dollars of the national-currency accounts.
inline constexpr Program<void(Date from, Date to, Date entry_date, Date rate_date, const SlotAccount& gain,
                              const SlotAccount& loss)>
    prevbuyc{"prevbuyc", ProgramKind::procedure, false};

// Asks for the closing and opening.
inline constexpr Program<void()> wcieape{"wcieape", ProgramKind::panel};

// The exchange-difference entry of a day; 0 when there is none.
inline constexpr Program<void(Date day, int& entry)> pbcoasdi{"pbcoasdi", ProgramKind::procedure};

// Stores the closing and opening entries.
inline constexpr Program<void(Date from, Date to, Date closing_date, Date opening_date)> pcieape{
    "pcieape", ProgramKind::procedure, false};

}  // namespace qev
