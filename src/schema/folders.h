// Folders, which are cost centres and jobs, and their classes.
#pragma once

#include "platform/tables/table.h"

namespace qev {

// A class of folders.
struct Clases {
    int carpclase{};
    Text clasnom{};
    Text claslotap{};   // "S" when its folders open batches
    Text clas1stape{};  // primary breakdown: "C" colour, "T" size, "V" variant
    Text clas2ndape{};  // secondary breakdown: the same, or "N" for none
    int mapacod{};      // a map, which is in no table
    Text mapades{};
    Text clastskap{};  // "S" when its folders open tasks
};
extern const Table<Clases> clases;
inline constexpr Tag<Clases> ICLASES{"ICLASES"};  // key: carpclase

// A folder.
struct Folder {
    Text carptipo{};
    int carpnro{};
    Date carpfch1{};
    Date carpfch2{};
    Date carpfch3{};
    Date carpfch4{};
    int carpstat{};   // status
    Text carpdes1{};  // description
    Text carpdes2{};  // a longer one
    int carpclase{};
    int carpmone{};      // currency
    Text carpobs{};      // observations
    Text carpdtipo{};    // the document tied to it: type,
    int carpdnro{};      // number
    int carpdcuent{};    // and account
    Decimal carpimp1{};  // two amounts
    Decimal carpimp2{};
    Date carpfchini{};  // start
    int carpultlin{};   // number of its last line
};
extern const Table<Folder> folder;
inline constexpr Tag<Folder> CARP{"CARP"};          // key: carptipo, carpnro
inline constexpr Tag<Folder> CARPCLAS{"CARPCLAS"};  // carpclase

}  // namespace qev
