// The time cards: one per employee and day, with the day's entry and exit marks.
#pragma once

#include <cstdint>

#include "platform/core/decimal.h"
#include "platform/tables/table.h"

namespace qev {

struct Pfeces {
    int cod_per{};
    Date feceos{};
    int hiscodhor{};  // the schedule that applies to the card
};
extern const Table<Pfeces> pfeces;
inline constexpr Tag<Pfeces> PFEC{"PFEC"};  // key: cod_per, feceos

// A mark of a card: an entry or an exit at an hour and minute. Hours run to 24 and minutes to 60.
struct Phores {
    int cod_per{};
    Date feceos{};
    Text peos{};  // "E" entry, "S" exit
    int phoras{};
    int pminut{};
    int pautoriza{};   // the user who authorised it
    int mareccstat{};  // 1 once written by the time-card form
    int maresucuco{};  // the branch where it was recorded
    int maresituac{};  // 1 on schedule, 2 mid-day break, 3 on an errand, 4 for a cost centre
    int marelocal{};
    int maresector{};
    int mareseccio{};
    Text maremotivo{};  // of an errand's exit
    // The cost centre of an exit for one.
    Text carptipo{};
    int carpnro{};
    std::int64_t marecodpro{};
    Decimal marecantid{};
    int marebultos{};
    Text marepiezco{};
    int mareactico{};
    Text marememo{};
};
extern const Table<Phores> phores;
inline constexpr Tag<Phores> PHOR{"PHOR"};  // key: cod_per, feceos, peos, phoras, pminut

// A mark as the time clock recorded it, before it becomes a card and a punch.
struct Reloj {
    Date xreldia{};
    Text xreltecla{};    // "A" or "D" an entry, "B" or "E" an exit; any other is never converted
    Decimal xrelhora{};  // the hour, with the minutes for hundredths: 8.05 is 8:05
    int xrelpers{};
    int xrelauto{};   // the supervisor's mark
    int xrelnro{};    // the order of the mark within its date
    Text xrelconv{};  // "S" while its punch is in line with it; a correction clears it
    // Blank until the mark is first corrected; then key, hour and employee as it was first stored (raw_marks.h).
    Text xrelarch{};
    // While a correction waits for the conversion, the same of the mark as it made its punch: where that punch is.
    Text xreltarj{};
};
extern const Table<Reloj> reloj;
inline constexpr Tag<Reloj> RELO{"RELO"};  // key: xreldia, xrelnro

}  // namespace qev
