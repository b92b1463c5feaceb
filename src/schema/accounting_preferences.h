// The accounting preferences, and the accounts of automatic entries.
#pragma once

#include "platform/tables/table.h"

namespace qev {

inline constexpr int preferences_key = 0;  // con_pre of the only row of conpre, and of every slot

// The accounting preferences.
struct Conpre {
    int con_pre{};
    Date con_finali{};  // last day of the current fiscal year
    int con_mes{};      // month in which fiscal years begin
    Date con_inicio{};  // first day of the next fiscal year
    Text sucuunic{};    // "S" when the accounting covers a single branch
    int sucucod{};      // that branch
    Date defecas{};     // lock date: nothing dated before it may be entered or changed
    Text auxxog{};      // "S" when the accounting is auxiliary
    int cod_moneda{};   // the homogeneous currency; 0 for none
};
extern const Table<Conpre> conpre;
inline constexpr Tag<Conpre> CONP{"CONP"};  // key: con_pre

// A slot: the account that automatic entries use for an item.
struct Conaut {
    int con_pre{};
    int connropant{};  // the item
    Decimal cod_imputa{};
    int cod_sector{};
    int cod_seccio{};
    Decimal conporcen{};  // percentage
};
extern const Table<Conaut> conaut;
inline constexpr Tag<Conaut> CONA{"CONA"};          // key: con_pre, connropant
inline constexpr Tag<Conaut> CONASESE{"CONASESE"};  // cod_sector, cod_seccio
inline constexpr Tag<Conaut> CONCONI{"CONCONI"};    // connropant

inline constexpr int first_sales_slot = 7;
inline constexpr int last_sales_slot = 8;
inline constexpr int first_purchases_slot = 9;
inline constexpr int last_purchases_slot = 11;
inline constexpr int difference_slot = 12;
inline constexpr int year_result_slot = 15;
inline constexpr int tolerance_slot = 18;  // allowed only while the dollar has a tolerance
inline constexpr int revaluation_gain_slot = 23;
inline constexpr int revaluation_loss_slot = 24;

// An item that a slot can be set for.
struct Conite {
    int connropant{};
    Text itemhelp{};  // what it is for
};
extern const Table<Conite> conite;
inline constexpr Tag<Conite> CONI{"CONI"};  // key: connropant

}  // namespace qev
