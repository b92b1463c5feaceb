// The chart of accounts and user-defined reports.
#pragma once

#include "platform/core/program.h"

namespace qev {

// The chart of accounts.
inline constexpr Program<void()> wplan{"wplan", ProgramKind::panel};

// The accounts, with the ways to look into each.
inline constexpr Program<void()> wcuentas{"wcuentas", ProgramKind::panel};

// Adds a heading.
inline constexpr Program<void()> tplanct{"tplanct", ProgramKind::form};

// Edits a heading.
inline constexpr Program<void(int heading)> tpplan{"tpplan", ProgramKind::form};

// Adds and edits posting codes.
inline constexpr Program<void()> timputa{"timputa", ProgramKind::form};

// Prints the chart.
inline constexpr Program<void()> wplcuent{"wplcuent", ProgramKind::panel};

// Chooses a posting code, through wrplan or wiplan.
inline constexpr Program<void(Decimal& posting_code)> wselimpu{"wselimpu", ProgramKind::prompt};

// Browses the chart by heading. The posting code goes in as the lowest one to list.
inline constexpr Program<void(int from_heading, Decimal& posting_code, const Text& name)> wrplan{"wrplan",
                                                                                                 ProgramKind::prompt};

// The same by posting code.
inline constexpr Program<void(int from_heading, Decimal& posting_code, const Text& name)> wiplan{"wiplan",
                                                                                                 ProgramKind::prompt};

// The heading of a posting code.
inline constexpr Program<void(Decimal posting_code, int& heading)> ptrarub{"ptrarub", ProgramKind::procedure};

// An account's ledger.
inline constexpr Program<void(Decimal posting_code)> wmayorpa{"wmayorpa", ProgramKind::panel};

// Offers an account's ledgers.
inline constexpr Program<void(Decimal posting_code)> wcualmay{"wcualmay", ProgramKind::panel};

// An account's journal lines.
inline constexpr Program<void(Decimal posting_code)> wpases{"wpases", ProgramKind::panel};

// An account's balances by branch or by journal.
inline constexpr Program<void(Decimal posting_code)> wsaldos{"wsaldos", ProgramKind::panel};

// An account's balance of the month.
inline constexpr Program<void(Decimal posting_code)> wsaldmen{"wsaldmen", ProgramKind::panel};

// An account's balances by cost centre.
inline constexpr Program<void(Decimal posting_code)> wcualbal{"wcualbal", ProgramKind::panel};

// The list of subtotal and title definitions.
inline constexpr Program<void()> wsubtot{"wsubtot", ProgramKind::panel};

// Edits a definition; a blank code adds one.
inline constexpr Program<void(const Text& code)> tsubtot{"tsubtot", ProgramKind::form};

// The items of a definition. Not installed.
inline constexpr Program<void(const Text& code)> witems{"witems", ProgramKind::panel};

// Deletes a definition, after asking.
inline constexpr Program<void(const Text& code)> pdelstot{"pdelstot", ProgramKind::procedure, false};

// Copies a definition.
inline constexpr Program<void(const Text& code)> wnewstot{"wnewstot", ProgramKind::panel};

// Prints the definitions.
inline constexpr Program<void(const Text& from_code, const Text& to_code)> wtitulos{"wtitulos", ProgramKind::panel};

// Chooses a definition.
inline constexpr Program<void(Text& code)> wselstot{"wselstot", ProgramKind::prompt};

// The list of account groupings.
inline constexpr Program<void()> wagrupa{"wagrupa", ProgramKind::panel};

// Edits a grouping; a blank code adds one.
inline constexpr Program<void(const Text& code)> tagrupa{"tagrupa", ProgramKind::form};

// The headings of a grouping. Not installed.
inline constexpr Program<void(const Text& code)> wagrrub{"wagrrub", ProgramKind::panel};

// Copies a grouping.
inline constexpr Program<void(const Text& code)> wnewagru{"wnewagru", ProgramKind::panel};

// Asks for a user-defined report.
inline constexpr Program<void()> wcoreus{"wcoreus", ProgramKind::panel};

// A user-defined report. Not installed.
inline constexpr Program<void(Date from, Date to, const Text& code, int from_branch, int to_branch,
                              const Text& currency_kind, const Text& with_closing, Output output)>
    rrepusua{"rrepusua", ProgramKind::report};

// Exports a user-defined report. Not installed.
inline constexpr Program<void(Date from, Date to, const Text& code, int from_branch, int to_branch,
                              const Text& currency_kind, const Text& with_closing, const Text& file, const Text& format,
                              Output output)>
    pexpreus{"pexpreus", ProgramKind::exporter};

// The list of restrictions by sector.
inline constexpr Program<void()> wtrarest{"wtrarest", ProgramKind::panel};

// Adds ("INS"), edits ("UPD") or deletes ("DLT") a restriction.
inline constexpr Program<void(int line, const Text& mode)> trestric{"trestric", ProgramKind::form};

}  // namespace qev
