// Journal books, trial balances, and the cash and sector reports. A flag is "S" or "N".
#pragma once

#include "platform/core/program.h"

namespace qev {

// Asks for the journal book.
inline constexpr Program<void()> wdiario{"wdiario", ProgramKind::panel};

// The book of one journal.
inline constexpr Program<void(Date from, Date to, int journal, int from_branch, int to_branch,
                              const Text& currency_kind, Output output)>
    rdiario{"rdiario", ProgramKind::report};

// The book of several journals.
inline constexpr Program<void(Date from, Date to, int from_journal, int to_journal, int from_branch, int to_branch,
                              const Text& currency_kind, Output output)>
    rdiarvar{"rdiarvar", ProgramKind::report};

// Exports the journal's lines.
inline constexpr Program<void(Date from, Date to, int from_journal, int to_journal, int from_branch, int to_branch,
                              const Text& file, const Text& format, Output output)>
    pediacon{"pediacon", ProgramKind::exporter};

// Asks for the trial balance.
inline constexpr Program<void()> wbalance{"wbalance", ProgramKind::panel};

// The trial balance in national currency and dollars.
inline constexpr Program<void(Date from, Date to, int from_branch, int to_branch, const Text& with_closing,
                              Output output)>
    rbalance{"rbalance", ProgramKind::report};

// Exports rbalance.
inline constexpr Program<void(Date from, Date to, int from_branch, int to_branch, const Text& with_closing,
                              const Text& file, const Text& format, Output output)>
    pbalanc{"pbalanc", ProgramKind::exporter};

// The trial balance in one currency.
inline constexpr Program<void(Date from, Date to, int from_branch, int to_branch, const Text& with_closing,
                              const Text& currency_kind, Output output)>
    rbalavar{"rbalavar", ProgramKind::report};

// Exports rbalavar.
inline constexpr Program<void(Date from, Date to, int from_branch, int to_branch, const Text& with_closing,
                              const Text& currency_kind, const Text& file, const Text& format, Output output)>
    pbalava{"pbalava", ProgramKind::exporter};

// Asks for the daily cash sheet.
inline constexpr Program<void()> wplacaj{"wplacaj", ProgramKind::panel};

// The cash sheet in one column.
inline constexpr Program<void(Date from, Date to, int from_branch, int to_branch, int from_currency, int to_currency,
                              int from_cashier, int to_cashier, const Text& with_detail, Output output)>
    rplacaj{"rplacaj", ProgramKind::report};

// The cash sheet in two columns.
inline constexpr Program<void(Date from, Date to, int from_branch, int to_branch, int from_currency, int to_currency,
                              int from_cashier, int to_cashier, const Text& with_detail, Output output)>
    riplacaj{"riplacaj", ProgramKind::report};

// Exports the cash sheet.
inline constexpr Program<void(Date from, Date to, int from_branch, int to_branch, int from_currency, int to_currency,
                              int from_cashier, int to_cashier, const Text& with_cash_lines, const Text& file,
                              const Text& format, Output output)>
    pexpcaj{"pexpcaj", ProgramKind::exporter};

// Asks for the cash flow.
inline constexpr Program<void()> wflucaj{"wflucaj", ProgramKind::panel};

// The cash flow.
inline constexpr Program<void(Date from, Date to, int from_branch, int to_branch, Output output)> rflucaj{
    "rflucaj", ProgramKind::report};

// Exports rflucaj.
inline constexpr Program<void(Date from, Date to, int from_branch, int to_branch, const Text& file, const Text& format,
                              Output output)>
    peflucaj{"peflucaj", ProgramKind::exporter};

// The cash flow with totals by sub-heading; exported when the output is a file.
inline constexpr Program<void(Date from, Date to, int from_branch, int to_branch, const Text& file, const Text& format,
                              Output output)>
    pflucar{"pflucar", ProgramKind::report};

// Asks for the balance by branch, sector and section.
inline constexpr Program<void()> wbalsss{"wbalsss", ProgramKind::panel};

// The balance by branch, sector and section.
inline constexpr Program<void(Date from, Date to, int from_branch, int to_branch, int from_sector, int to_sector,
                              int from_section, int to_section, const Text& currency_kind,
                              const Text& with_heading_totals, Output output)>
    rbalsss{"rbalsss", ProgramKind::report};

// Exports rbalsss.
inline constexpr Program<void(Date from, Date to, int from_branch, int to_branch, int from_sector, int to_sector,
                              int from_section, int to_section, const Text& currency_kind, const Text& file,
                              const Text& format, Output output)>
    pexpbsss{"pexpbsss", ProgramKind::exporter};

// Asks for the text file of balances.
inline constexpr Program<void()> wexpxsec{"wexpxsec", ProgramKind::panel};

// That file by sector (level 1) or by section (level 2).
inline constexpr Program<void(int from_month, int from_year, int to_month, int to_year, const Text& separator,
                              const Text& file, int level, const Text& times_100, const Text& with_closing)>
    pexpxsec{"pexpxsec", ProgramKind::exporter};

// That file by sector and section.
inline constexpr Program<void(int from_month, int from_year, int to_month, int to_year, const Text& separator,
                              const Text& file, const Text& times_100, const Text& with_closing)>
    pexpxsys{"pexpxsys", ProgramKind::exporter};

// That file by account alone.
inline constexpr Program<void(int from_month, int from_year, int to_month, int to_year, const Text& separator,
                              const Text& file, const Text& times_100, const Text& with_closing)>
    pexpxnul{"pexpxnul", ProgramKind::exporter};

}  // namespace qev
