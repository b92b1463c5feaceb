// The chart of accounts, and the definitions that user reports are made of.
#pragma once

#include "platform/tables/table.h"

namespace qev {

// An account heading.
struct Rubros {
    int cod_rubro{};  // by digits: chapter 1, sub-chapter 1, heading 2, sub-heading 2, account 3
    Text nom_rubro{};
    int cod_moneda{};
    Text dif_cambio{};  // "S" when it takes exchange differences
    Text tipo_cta_r{};  // kind of account
    Text rubrcarpab{};  // the "Aux." flag
    Text carptip{};     // the folder type of its cost centres
    Text rubcecoes{};   // the "Estructural" flag
    int ordoaf1{};      // an order of the suite's, only carried
};
extern const Table<Rubros> rubros;
inline constexpr Tag<Rubros> RUBR{"RUBR"};  // key: cod_rubro

// Chapters up to this one are the balance sheet; the later ones are the results.
inline constexpr int last_balance_sheet_chapter = 3;

constexpr int chapter_of(int heading) {
    return heading / 100'000'000;
}

// A posting code: the short code by which entries name an account.
struct Imputa {
    Decimal cod_imputa{};
    int cod_rubro{};
    Text yrubrcod{};  // a code of the suite's, only carried
};
extern const Table<Imputa> imputa;
inline constexpr Tag<Imputa> IIMPU{"IIMPU"};  // key: cod_imputa
inline constexpr Tag<Imputa> IMPRB{"IMPRB"};  // cod_rubro

// A restriction of a heading by sector.
struct Restri {
    int restlin{};   // line number
    Text resttip{};  // type
    int cod_rubro{};
    int cod_sector{};
};
extern const Table<Restri> restri;
inline constexpr Tag<Restri> REST{"REST"};          // key: restlin
inline constexpr Tag<Restri> RESTSECT{"RESTSECT"};  // cod_sector

// The definition of a subtotal or title.
struct Subtot {
    Text subtot{};
    Text subtdes{};
};
extern const Table<Subtot> subtot;
inline constexpr Tag<Subtot> SUBT{"SUBT"};  // key: subtot

// A grouping of accounts.
struct Agrcod {
    Text agrucod{};
    Text agrudes{};
};
extern const Table<Agrcod> agrcod;
inline constexpr Tag<Agrcod> AGRC{"AGRC"};  // key: agrucod

}  // namespace qev
