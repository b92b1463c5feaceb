// How currencies are quoted, and which of them take no exchange rate.
#pragma once

#include "platform/screens/field.h"
#include "schema/currencies.h"

namespace qev {

inline std::vector<Choice> quotation_kinds() {
    return {{"C", "Cotización"}, {"A", "Arbitraje"}, {"I", "Indice o Tasa"}};
}

inline void require_quoted(int currency) {
    require(currency != national_currency, "No Permite cotización moneda uno");
    require(takes_exchange_rate(currency), "No Permite cotización rango de monedas 90 a 95");
}

}  // namespace qev
