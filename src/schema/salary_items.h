// The salary items, their liquidation formulas, the liquidation types and the paid holidays.
#pragma once

#include "platform/tables/table.h"

namespace qev {

// A salary item: an earning or a deduction. The item form and the per-item files of the suite keep it.
struct Habyde {
    int cod_hade{};
    Text des_hade{};
    Text tmo_hade{};    // "HAB" an earning, "DES" a deduction
    Text tli_hade{};    // liquidation type
    Text fiovar_had{};  // "F" fixed, "V" variable, "A" contribution, "R" withholding
    int form_hade{};    // liquidation formula
    int pcal_hade{};
    int pem_hade{};
};
extern const Table<Habyde> habyde;
inline constexpr Tag<Habyde> HABY{"HABY"};          // key: cod_hade
inline constexpr Tag<Habyde> HABYFORL{"HABYFORL"};  // form_hade
inline constexpr Tag<Habyde> HABYTLI{"HABYTLI"};    // tli_hade

// A liquidation formula. The suite's payroll calculation reads its text; nothing here interprets it.
struct Forliq {
    int form_hade{};
    Text des_form{};
    Text dform1{};  // kept as read; no screen shows it
    Text dform2{};
};
extern const Table<Forliq> forliq;
inline constexpr Tag<Forliq> FORL{"FORL"};  // key: form_hade

// A liquidation type.
struct Liqtip {
    Text liq_tipo{};
    Text deslitip{};
    Text porbcmat{};  // "S" paid through the cash-machine network
};
extern const Table<Liqtip> liqtip;
inline constexpr Tag<Liqtip> LIQT{"LIQT"};  // key: liq_tipo

// A paid holiday, by month and day.
struct Difepe {
    int perfmes{};
    int perfdia{};
    Text perffiova{};  // "F" fixed, "V" variable: observed on the dates listed for it
    Text perfdet{};
};
extern const Table<Difepe> difepe;
inline constexpr Tag<Difepe> DIFERI{"DIFERI"};  // key: perfmes, perfdia

// A date on which a variable holiday is observed.
struct Fconfe {
    int perfmes{};
    int perfdia{};
    Date perffecha{};
};
extern const Table<Fconfe> fconfe;
inline constexpr Tag<Fconfe> FCON{"FCON"};  // key: perfmes, perfdia, perffecha

}  // namespace qev
