// Currencies and exchange rates.
#pragma once

#include "platform/core/program.h"

namespace qev {

// The list of currencies.
inline constexpr Program<void()> wmonedas{"wmonedas", ProgramKind::panel};

// Edits a currency; 0 adds one.
inline constexpr Program<void(int currency)> tpmoned{"tpmoned", ProgramKind::form};

// Chooses a currency.
inline constexpr Program<void(int& currency)> wselmone{"wselmone", ProgramKind::prompt};

// A currency's symbol.
inline constexpr Program<void(int currency, Text& symbol)> pgetsim{"pgetsim", ProgramKind::procedure};

// A currency's tolerance for exchange differences; untouched when there is no such currency.
inline constexpr Program<void(int currency, Decimal& tolerance)> pdifmon{"pdifmon", ProgramKind::procedure};

// The values of notes and coins.
inline constexpr Program<void()> tcambio{"tcambio", ProgramKind::form};

// Offers the two listings of currencies.
inline constexpr Program<void()> wrepomon{"wrepomon", ProgramKind::panel};

// Lists the currencies by code.
inline constexpr Program<void(Output output)> rmonedas{"rmonedas", ProgramKind::report};

// Lists the currencies by name.
inline constexpr Program<void(Output output)> ralfamon{"ralfamon", ProgramKind::report};

// The exchange rates of a currency.
inline constexpr Program<void(int currency)> wcotizax{"wcotizax", ProgramKind::panel};

// The exchange rate of one day.
inline constexpr Program<void(int currency, Date day)> tdaycot{"tdaycot", ProgramKind::form};

// Asks for the listing of exchange rates.
inline constexpr Program<void()> wliscot{"wliscot", ProgramKind::panel};

// Lists exchange rates. The medium is "SCR", "PRN", "XLS" or "MSE".
inline constexpr Program<void(int from_currency, int to_currency, Date from, Date to, const Text& medium)> rcotizac{
    "rcotizac", ProgramKind::report};

// Waits for today's dollar rate.
inline constexpr Program<void()> wwaiting{"wwaiting", ProgramKind::panel};

}  // namespace qev
