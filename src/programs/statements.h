// Financial statements and ledgers. A flag is "S" or "N".
#pragma once

#include "platform/core/program.h"

namespace qev {

struct BalanceMatrix;

// Asks for the financial statements.
inline constexpr Program<void()> wessiyre{"wessiyre", ProgramKind::panel};

// The balance of every heading. A count of 999 means that there are too many.
inline constexpr Program<void(Date from, Date to, int from_branch, int to_branch, BalanceMatrix& matrix, int& headings,
                              const Text& with_closing)>
    pessiyr{"pessiyr", ProgramKind::procedure, false};

// The balance sheet.
inline constexpr Program<void(Date from, Date to, const Text& currency_kind, int from_branch, int to_branch,
                              Output output, const BalanceMatrix& matrix, int headings)>
    resr1{"resr1", ProgramKind::report, false};

// The income statement.
inline constexpr Program<void(Date from, Date to, const Text& currency_kind, int from_branch, int to_branch,
                              Output output, const BalanceMatrix& matrix, int headings)>
    resr2{"resr2", ProgramKind::report, false};

// Both statements; exported when the output is a file.
inline constexpr Program<void(Date from, Date to, int from_branch, int to_branch, const Text& currency_kind,
                              const BalanceMatrix& matrix, int headings, const Text& file, const Text& format,
                              Output output)>
    pexpesr{"pexpesr", ProgramKind::report, false};

// Asks for the analytic balance.
inline constexpr Program<void()> wbalana{"wbalana", ProgramKind::panel};

// The analytic balance.
inline constexpr Program<void(Date from, Date to, int from_branch, int to_branch, const BalanceMatrix& matrix,
                              int headings, const Text& currency_kind, const Text& balance_kind, Output output)>
    rbalana{"rbalana", ProgramKind::report, false};

// Exports it in one currency.
inline constexpr Program<void(Date from, Date to, int from_branch, int to_branch, const BalanceMatrix& matrix,
                              int headings, const Text& currency_kind, const Text& balance_kind, const Text& file,
                              const Text& format, Output output)>
    pexbala{"pexbala", ProgramKind::exporter, false};

// Exports it in all three.
inline constexpr Program<void(Date from, Date to, int from_branch, int to_branch, const BalanceMatrix& matrix,
                              int headings, const Text& balance_kind, const Text& file, const Text& format,
                              Output output)>
    pexbala3{"pexbala3", ProgramKind::exporter, false};

// Asks for a ledger.
inline constexpr Program<void()> wmayor{"wmayor", ProgramKind::panel};

// The ledger in two currencies.
inline constexpr Program<void(Decimal from_code, Decimal to_code, Date from, Date to, const Text& modality,
                              int from_branch, int to_branch, Output output)>
    rmayor{"rmayor", ProgramKind::report};

// The same with vouchers and concepts.
inline constexpr Program<void(Decimal from_code, Decimal to_code, Date from, Date to, const Text& modality,
                              int from_branch, int to_branch, Output output)>
    rmayord{"rmayord", ProgramKind::report};

// The ledger in one currency. Modality "CO" comes back as "MN".
inline constexpr Program<void(Decimal from_code, Decimal to_code, Date from, Date to, Text& modality, int from_branch,
                              int to_branch, Output output)>
    rmayou{"rmayou", ProgramKind::report};

// The same with vouchers and concepts.
inline constexpr Program<void(Decimal from_code, Decimal to_code, Date from, Date to, Text& modality, int from_branch,
                              int to_branch, Output output)>
    rmayoud{"rmayoud", ProgramKind::report};

// The analytic ledger.
inline constexpr Program<void(Decimal from_code, Decimal to_code, Date from, Date to, int from_branch, int to_branch,
                              Output output)>
    rmayana{"rmayana", ProgramKind::report};

// Exports the ledger.
inline constexpr Program<void(Decimal from_code, Decimal to_code, Date from, Date to, int from_branch, int to_branch,
                              const Text& file, const Text& format, Output output)>
    pexpmay{"pexpmay", ProgramKind::exporter};

// The observation of the purchase document that a voucher names.
inline constexpr Program<void(const Text& voucher, Text& observation)> pgetdcobs{"pgetdcobs", ProgramKind::procedure};

}  // namespace qev
