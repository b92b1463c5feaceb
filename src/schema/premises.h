// Premises, sectors and sections.
#pragma once

#include "platform/tables/table.h"

namespace qev {

// A premises. It has the code of a branch, whose name, address and telephone are its own.
struct Locale {
    int cod_local{};
    Text nrokm_loca{};  // kilometre
    Text pisap_loca{};  // floor or flat
    int cod_dep{};
    int codlocloc{};  // locality
    Text fax_local{};
    Text enc_local{};  // person in charge
    int locacodpo{};   // postal code
    Text locaemail{};
    Date locafini{};    // start
    Date locaffin{};    // end
    Text locaestado{};  // "A" open, "C" closed
};
extern const Table<Locale> locale;
inline constexpr Tag<Locale> OCAL{"OCAL"};  // key: cod_local

// A sector.
struct Sector {
    int cod_sector{};
    Text des_sector{};
};
extern const Table<Sector> sector;
inline constexpr Tag<Sector> SECT{"SECT"};  // key: cod_sector

// A section.
struct Seccio {
    int cod_seccio{};
    Text des_seccio{};
};
extern const Table<Seccio> seccio;
inline constexpr Tag<Seccio> SEKZ{"SEKZ"};  // key: cod_seccio

// A section allowed in a sector.
struct Seksec {
    int cod_sector{};
    int cod_seccio{};
};
extern const Table<Seksec> seksec;
inline constexpr Tag<Seksec> SEKS{"SEKS"};          // key: cod_sector, cod_seccio
inline constexpr Tag<Seksec> SEKSSEKZ{"SEKSSEKZ"};  // cod_seccio

// A sector of a premises.
struct Secloc {
    int cod_local{};
    int cod_sector{};
    Text enc_sector{};  // person in charge
};
extern const Table<Secloc> secloc;
inline constexpr Tag<Secloc> SECL{"SECL"};          // key: cod_local, cod_sector
inline constexpr Tag<Secloc> SECLSECT{"SECLSECT"};  // cod_sector

// A section in a sector of a premises.
struct Sekzls {
    int cod_local{};
    int cod_sector{};
    int cod_seccio{};
    Text enc_seccio{};  // person in charge
};
extern const Table<Sekzls> sekzls;
inline constexpr Tag<Sekzls> SKLS{"SKLS"};          // key: cod_local, cod_sector, cod_seccio
inline constexpr Tag<Sekzls> SKLSSXSK{"SKLSSXSK"};  // cod_sector, cod_seccio

}  // namespace qev
