// The liquidation console and its steps and reports, the advances console, and the figures of outside liquidations.
#pragma once

#include "platform/core/program.h"

namespace qev {

// A liquidation is named by its type and date, a remittance by its date and number: the programs given them leave
// in them the liquidation or the remittance they end on.

// The console over the liquidations.
inline constexpr Program<void()> wtraliq{"wtraliq", ProgramKind::panel};
// A liquidation's header; a blank type adds one.
inline constexpr Program<void(Text& type, Date& date, int user)> tlitife{"tlitife", ProgramKind::form, false};
// Its block date, which `block` proposes and gets back; empty lifts the block.
inline constexpr Program<void(Text& type, Date& date, Date& block, int user)> tlitifeb{"tlitifeb", ProgramKind::form,
                                                                                       false};
// The employees with lines in it.
inline constexpr Program<void(Text& type, Date& date, int user)> wverliqf{"wverliqf", ProgramKind::panel, false};
// The salary item of a slot of the payroll preferences, or 0.
inline constexpr Program<void(int slot, int& item)> pgethodd{"pgethodd", ProgramKind::procedure, false};

// The choosers of the options of a menu that the user holds: the one chosen comes back in `option`, 0 to leave.
using OptionMenu = Program<void(int menu, int& option, int& user, Text& user_name)>;
inline constexpr OptionMenu wolimenu{"wolimenu", ProgramKind::prompt, false};
inline constexpr OptionMenu wrlimenu{"wrlimenu", ProgramKind::prompt, false};
inline constexpr OptionMenu wradmenu{"wradmenu", ProgramKind::prompt, false};

// The steps of a liquidation.
using Step = Program<void(Text& type, Date& date)>;
using UserStep = Program<void(Text& type, Date& date, int user)>;
using ItemStep = Program<void(Text& type, Date& date, int& item)>;
inline constexpr Step tlicenc{"tlicenc", ProgramKind::form, false};
// `leaving` is 1 for a liquidation of leavings.
inline constexpr Program<void(Text& type, Date& date, int& leaving, int user)> wgemofi{"wgemofi", ProgramKind::panel,
                                                                                       false};
inline constexpr Step pintapeg{"pintapeg", ProgramKind::procedure, false};
inline constexpr ItemStep pinaplir{"pinaplir", ProgramKind::procedure, false};
inline constexpr ItemStep pintapli{"pintapli", ProgramKind::procedure, false};
inline constexpr Program<void(Text& type, Date& date, int user, int& item)> wintremu{"wintremu", ProgramKind::panel,
                                                                                     false};
inline constexpr UserStep wmovxfu{"wmovxfu", ProgramKind::panel, false};
inline constexpr UserStep wmovxhd{"wmovxhd", ProgramKind::panel, false};
inline constexpr UserStep wliqui{"wliqui", ProgramKind::panel, false};
inline constexpr UserStep wrascon{"wrascon", ProgramKind::panel, false};
inline constexpr UserStep welimliq{"welimliq", ProgramKind::panel, false};
inline constexpr Step wexpliq{"wexpliq", ProgramKind::panel, false};
inline constexpr UserStep wbcomat{"wbcomat", ProgramKind::panel, false};
inline constexpr Step winthrl{"winthrl", ProgramKind::panel, false};
inline constexpr Step winomret{"winomret", ProgramKind::panel, false};
inline constexpr Step wgnomret{"wgnomret", ProgramKind::panel, false};
inline constexpr Step wpedtick{"wpedtick", ProgramKind::panel, false};
inline constexpr Program<void()> wcsbrou{"wcsbrou", ProgramKind::panel, false};
inline constexpr UserStep wlbcomat{"wlbcomat", ProgramKind::panel, false};

// The reports of a liquidation, and those of every liquidation.
inline constexpr Step wlmovxfu{"wlmovxfu", ProgramKind::panel, false};
inline constexpr Step wlmovxhd{"wlmovxhd", ProgramKind::panel, false};
inline constexpr Program<void(Text& type, Date& date, Date& payment)> wrecibos{"wrecibos", ProgramKind::panel, false};
inline constexpr Step wpplaliq{"wpplaliq", ProgramKind::panel, false};
inline constexpr Step wcambio{"wcambio", ProgramKind::panel, false};
inline constexpr Step wprhyd{"wprhyd", ProgramKind::panel, false};
inline constexpr Step wrdenoap{"wrdenoap", ProgramKind::panel, false};
inline constexpr Step wprelss{"wprelss", ProgramKind::panel, false};
inline constexpr Step wpplamoi{"wpplamoi", ProgramKind::panel, false};
inline constexpr Step wlxcodhd{"wlxcodhd", ProgramKind::panel, false};
inline constexpr Program<void()> wplaliq{"wplaliq", ProgramKind::panel, false};
inline constexpr Program<void()> wrhyd{"wrhyd", ProgramKind::panel, false};
inline constexpr Program<void()> wrelss{"wrelss", ProgramKind::panel, false};
inline constexpr Program<void()> wacumagu{"wacumagu", ProgramKind::panel, false};
inline constexpr Program<void()> wacumhe{"wacumhe", ProgramKind::panel, false};
inline constexpr Program<void()> wcrdirpf{"wcrdirpf", ProgramKind::panel, false};
// The net amounts to be collected.
inline constexpr Program<void(Text& type, Date& date, const Text& file, const Text& format, Output output)> pemiliqc{
    "pemiliqc", ProgramKind::report, false};

// The console over the remittances of salary advances.
inline constexpr Program<void()> wtravape{"wtravape", ProgramKind::panel};
// A remittance's header; an empty date adds one. The held date and number are the editor's, kept between calls.
inline constexpr Program<void(Date& date, int& number, int user, Date& held_date, int& held_number)> tvalperr{
    "tvalperr", ProgramKind::form, false};
inline constexpr Program<void(Date& date, int& number, Output output)> radpectr{"radpectr", ProgramKind::report, false};
inline constexpr Program<void(Date& date, int& number, int user)> pelimrem{"pelimrem", ProgramKind::procedure, false};
inline constexpr Program<void(Date& date, int& number)> wadpeval{"wadpeval", ProgramKind::panel, false};
inline constexpr Program<void()> wadpevp{"wadpevp", ProgramKind::panel, false};
inline constexpr Program<void()> wctactvp{"wctactvp", ProgramKind::panel, false};
inline constexpr Program<void()> wreadptc{"wreadptc", ProgramKind::panel, false};
// The export of a day's advances to the cash-machine network.
inline constexpr Program<void(Date& date, int user)> wvbcomat{"wvbcomat", ProgramKind::panel, false};
// A remittance from an external file: a number of 0 when none was made.
inline constexpr Program<void(Date& date, int& number, int& status)> wgeremv{"wgeremv", ProgramKind::panel, false};

// The figures of liquidations made outside the system.
inline constexpr Program<void()> tsaghe{"tsaghe", ProgramKind::form};
inline constexpr Program<void(int& employee)> after_employee_update{"after_employee_update", ProgramKind::procedure,
                                                                    false};
inline constexpr Program<void()> rsaghe{"rsaghe", ProgramKind::report};
inline constexpr Program<void()> wpsaghe{"wpsaghe", ProgramKind::panel};
// The accumulation run of a liquidation date.
inline constexpr Program<void(Date& date)> tpsaghe{"tpsaghe", ProgramKind::procedure, false};

}  // namespace qev
