// The site's configuration: the suite's subsystems in use, printers, and the fields of print formats.
#pragma once

#include "platform/tables/table.h"

namespace qev {

inline constexpr int site_key = 0;  // `global` in every row that has it

// The site's only row.
struct Implim {
    int global{};
    Text impcomlimp{};  // the suite's, only carried
    int sisdiaspwd{};   // days after which a password must be renewed; 0 for never
};
extern const Table<Implim> implim;
inline constexpr Tag<Implim> GLOB{"GLOB"};  // key: global

// A subsystem of the suite that is in use.
struct Sisimp {
    int global{};
    Text siscod{};      // "VEN", "COM", "CON"...
    Text sisactstoc{};  // "S" when it updates stock
};
extern const Table<Sisimp> sisimp;
inline constexpr Tag<Sisimp> SIST{"SIST"};  // key: global, siscod

// The defaults of a subsystem at a branch.
struct Sisuc {
    int global{};
    Text siscod{};
    int sucucod{};
    int cod_deposi{};  // warehouse; 0 for none
    int imprcod{};     // printer
};
extern const Table<Sisuc> sisuc;
inline constexpr Tag<Sisuc> SISU{"SISU"};          // key: global, siscod, sucucod
inline constexpr Tag<Sisuc> SISUIMPR{"SISUIMPR"};  // imprcod

// A printer.
struct Impres {
    int imprcod{};
    Text imprcomcap{};  // its name in the operating system
    Text imprnombre{};  // short name
    Text imprserie{};   // its fanfold forms: series
    int imprfanfol{};   // and number
    Text impremulax{};  // emulation
};
extern const Table<Impres> impres;
inline constexpr Tag<Impres> IMPR{"IMPR"};  // key: imprcod

// A warehouse.
struct Deposi {
    int cod_deposi{};
    Text des_deposi{};
};
extern const Table<Deposi> deposi;
inline constexpr Tag<Deposi> DEPO{"DEPO"};  // key: cod_deposi

// A field that print formats can use.
struct Qevdef {
    int codigo{};
    Text referencia{};  // description
    Text code_block{};  // stored, never run
    int largo{};        // length
    Text may_hide{};
};
extern const Table<Qevdef> qevdef;
inline constexpr Tag<Qevdef> IQEVDEF{"IQEVDEF"};  // key: codigo

}  // namespace qev
