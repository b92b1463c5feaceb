// The employees, and the codes of their families, studies and accident policies.
#pragma once

#include <cstdint>

#include "platform/tables/table.h"

namespace qev {

// An employee, present or former. A former one keeps his row, with a leaving date and a cause other than 0.
struct Person {
    int cod_per{};
    Text prinom_per{};  // first given name
    Text segnom_per{};  // second given name
    Text priape_per{};  // first surname
    Text segape_per{};  // second surname
    int perultline{};
    int cedula_per{};  // identity card, without its check digit
    int digcedula_{};  // its check digit, as entered
    int depced_per{};
    int perbcsuc{};     // cash-machine account: branch
    int perbctct{};     // account type
    int perbcmat{};     // seven-digit card
    int carnet_sal{};   // health card
    Date vto_carnet{};  // its expiry
    Text tremun_per{};
    Date fecing_per{};  // hired
    Date fecegr_per{};  // left; empty while employed
    int causaleg{};     // why he left; 0 while employed
    int cod_local{};    // premises
    int cod_sector{};   // sector
    int cod_seccio{};   // section
    int cod_mutual{};   // health insurer
    int segsalud{};     // health insurance
    int cod_horari{};   // schedule
    int cod_cargo{};    // job position
    Text percodapo{};
    Text liensuspen{};
    int vinfun{};
    int pcmoneda{};
    int percaact{};
    Text dir_per{};     // address
    int cod_dep_pe{};   // department of the address
    int cod_loc{};      // locality
    Text tel_per{};     // telephone
    Date fecnac_per{};  // birth
    int naci_per{};     // nationality: a country
    Text sexo_per{};    // sex
    Text auto_per{};
    Text civil_per{};  // civil status
    Text creserir{};   // credential: series
    int crenumero{};   // and number
    int perlcn{};
    Text perlcc{};
    Date perlcv{};
    int ftarult{};
    int exonper{};
    Text funtopeafa{};
    int cipais{};
    Date feccargo{};
    Date fectrasl{};
    int pertarjeta{};
    int peraclab{};
    int segsaldias{};     // days of health insurance
    Decimal perinacom{};  // the user who may not enter his time cards; 0 for none
    Decimal perexhcom{};
    Text perpin{};
    Date perfeblrel{};
    Text perclavere{};  // passport
    Text percaresta{};
    int perirpfano{};
    Decimal perirpfcre{};
    Text cel_per{};    // mobile telephone
    Text email_per{};  // e-mail
    Text perasigfam{};
    Text perbajfoce{};
    Date perbajdfoc{};
    Date perbajhfoc{};
    int percpostal{};  // postal code
    int perscmnro{};
    Date perscmvto{};
    std::int64_t perbcma2{};  // cash-machine account: eleven-digit card
    int perbcbco{};           // bank
    Date perbcoif{};
    Text perbcdes{};  // card destination
};
extern const Table<Person> person;
inline constexpr Tag<Person> PERS{"PERS"};      // key: cod_per
inline constexpr Tag<Person> CEDULA{"CEDULA"};  // cedula_per; one rehired under a new code keeps his card

inline constexpr int highest_employee_code = 999'999;

// Surnames, a comma and the given names, each part trimmed; the separators stand when a part is empty.
Text display_name(const Text& first_surname, const Text& second_surname, const Text& first_name,
                  const Text& second_name);
Text display_name(const Person& person);

// An accident-insurance policy.
struct Poliza {
    int cod_pol{};
    Text des_pol{};  // the policy itself
    Text car_pol{};  // folder
    Decimal por_pol{};
};
extern const Table<Poliza> poliza;
inline constexpr Tag<Poliza> POLI{"POLI"};  // key: cod_pol

// A family relationship.
struct Nucfam {
    int nufacod{};
    Text nufadet{};
};
extern const Table<Nucfam> nucfam;
inline constexpr Tag<Nucfam> NUCFAM1{"NUCFAM1"};  // key: nufacod; an index cannot share the name of its table

// A study.
struct Estudi {
    int ecscod{};
    Text ecsdet{};
};
extern const Table<Estudi> estudi;
inline constexpr Tag<Estudi> ESTUDI1{"ESTUDI1"};  // key: ecscod

}  // namespace qev
