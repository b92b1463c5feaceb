// The rate at which an amount of some day is converted: that day's, or the latest before it. A zero is no rate.
#pragma once

#include <optional>

#include "schema/currencies.h"

namespace qev {

class Database;

std::optional<Cotiza> find_rate(Database& db, int currency, Date day);

// The same, but having none is a Failure that names the currency and the day.
Cotiza require_rate(Database& db, int currency, Date day);

}  // namespace qev
