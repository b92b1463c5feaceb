// Of the tables that the suite's other programs write, the references that deletions must respect.
#pragma once

#include "platform/tables/table.h"

namespace qev {

// A movement of an article, posted by a line of an entry.
struct Artmov {
    int nro_asient{};
    int nro_renglo{};
};
extern const Table<Artmov> artmov;
inline constexpr Tag<Artmov> ARTMASIE{"ARTMASIE"};  // nro_asient, nro_renglo

// A payment document.
struct Opfi {
    Text opfitipo{};
};
extern const Table<Opfi> opfi;
inline constexpr Tag<Opfi> OPFI1{"OPFI1"};  // opfitipo

// A movement of a payment document.
struct Ofmov {
    int opfistatus{};
};
extern const Table<Ofmov> ofmov;
inline constexpr Tag<Ofmov> OFMVOFST{"OFMVOFST"};  // opfistatus

}  // namespace qev
