// Currencies, their notes and coins, and exchange rates.
#pragma once

#include "platform/tables/table.h"

namespace qev {

inline constexpr int national_currency = 1;
inline constexpr int dollar_currency = 2;

constexpr bool takes_exchange_rate(int currency) {
    return currency != national_currency && (currency < 90 || currency > 95);
}

// A currency.
struct Moneda {
    int cod_moneda{};
    Text simbolo_mo{};
    Text nom_moneda{};
    Text monecotiza{};     // how it is quoted: "C" rate, "A" arbitrage, "I" index
    Decimal redondeo_m{};  // rounding
    Decimal diferencia{};  // tolerance for exchange differences
    Decimal listaprere{};  // rounding of price lists
    Text ymonecod{};       // a code of the suite's, only carried
};
extern const Table<Moneda> moneda;
inline constexpr Tag<Moneda> MONE{"MONE"};        // key: cod_moneda
inline constexpr Tag<Moneda> MONDDES{"MONDDES"};  // nom_moneda

// The value of a note or coin.
struct Cammon {
    int cod_moneda{};
    Decimal camvalor{};
};
extern const Table<Cammon> cammon;
inline constexpr Tag<Cammon> CAMMO{"CAMMO"};  // key: cod_moneda, camvalor

// The exchange rate of a currency on a day.
struct Cotiza {
    int cod_moneda{};
    Date fecha_coti{};
    Decimal imp_cotiz{};  // zero counts as no rate
};
extern const Table<Cotiza> cotiza;
inline constexpr Tag<Cotiza> COTIFECH{"COTIFECH"};  // key: cod_moneda, fecha_coti

}  // namespace qev
