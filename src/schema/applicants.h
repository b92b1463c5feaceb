// The job applicants.
#pragma once

#include "platform/tables/table.h"

namespace qev {

// A job applicant.
// Its fields match an employee's, which a hiring copies.
struct Pacont {
    int pacnrci{};    // identity card
    Text pacpnom{};   // first given name
    Text pacsnom{};   // second given name
    Text pacpape{};   // first surname
    Text pacseap{};   // second surname
    Date pacfeen{};   // application presented
    int cod_cargo{};  // job position applied for
    int cod_loc{};    // locality
    int pacdgc{};     // check digit
    int pacdec{};
    Date pacfen{};  // birth
    int pacnac{};   // nationality
    Text pacec{};   // civil status
    Text pacsex{};
    Text pacdir{};  // address
    int paccde{};   // department
    Text paczon{};  // zone
    Text pacnte{};  // telephone
    Text pacpte{};
    int pacnrc{};      // health card
    Date pacfvc{};     // its expiry
    Text paccss{};     // credential: series
    int paccsn{};      // and number
    int paclcn{};      // a further document
    Text paclcc{};     // its category
    Date paclcv{};     // its expiry
    Decimal pacsue{};  // salary
    int pacult{};
    Text pacce{};  // mobile telephone
};
extern const Table<Pacont> pacont;
// Surnames, a comma and the given names, as the applicant's files are given it: in 50 characters.
// As the programs given an applicant hold it: in 50 characters, cut or padded with blanks.
Text applicant_name(const Pacont& applicant);

inline constexpr Tag<Pacont> PACONT1{"PACONT1"};  // key: pacnrci; an index cannot share the name of its table

}  // namespace qev
