// Start-up, log-in, the audit writer and the menu console.
#pragma once

#include "platform/core/program.h"

namespace qev {

class Screen;

struct Favourite {
    int menu{};
    int option{};
    Text program;
    Text caption;
};

// Runs uentrada as a called program.
inline constexpr Program<void()> wentrada{"wentrada", ProgramKind::procedure, false};

// The entry program: identifies the workstation and loops over the log-in panel.
inline constexpr Program<void()> uentrada{"uentrada", ProgramKind::panel, false};

// Connects to the database server. The status is below 0 when it could not.
inline constexpr Program<void(int& status, Text& reason)> xconnect{"xconnect", ProgramKind::procedure, false};

namespace log_in {
enum Result { failed = -1, quit = 0, console = 1, classic_menus = 2 };
}

// The log-in panel. Any result that is not a log_in::Result also quits.
inline constexpr Program<void(int& user, Text& user_name, const Text& folder, int& result)> wlogin{
    "wlogin", ProgramKind::panel, false};

// Records who is logged in at this workstation; 0 for nobody.
inline constexpr Program<void(int user)> plogin{"plogin", ProgramKind::procedure, false};

// Changes the user's own password.
inline constexpr Program<void(int user)> pchgpwd{"pchgpwd", ProgramKind::panel};

// Changes to another user, given that user's password.
inline constexpr Program<void(int& user)> pswitch{"pswitch", ProgramKind::panel, false};

// The user logged in at this workstation; without a login row, the one given.
inline constexpr Program<void(int& user, Text& user_name)> pgetusua{"pgetusua", ProgramKind::procedure};

// This workstation's active branch.
inline constexpr Program<void(int& branch)> pgetsucu{"pgetsucu", ProgramKind::procedure};

// Appends to the audit trail; user 0 is the one logged in.
inline constexpr Program<void(int user, const Text& event)> paudit{"paudit", ProgramKind::procedure, false};

// The menu console.
inline constexpr Program<void()> wvqev{"wvqev", ProgramKind::panel};

// One classic menu. Chosen: a child menu to open, or 0 to go back.
inline constexpr Program<void(int menu, int& chosen, int user, const Text& user_name, const Text& folder)> wqev{
    "wqev", ProgramKind::panel, false};

// Lays out the actions of a console in its menu bar.
inline constexpr Program<void(Screen& console)> bqev{"bqev", ProgramKind::procedure, false};

// The favourites of the user logged in.
inline constexpr Program<void()> wfavorit{"wfavorit", ProgramKind::panel};

// A user's first 100 favourites, in their order.
inline constexpr Program<void(int user, std::vector<Favourite>& favourites)> ptraefav{"ptraefav",
                                                                                      ProgramKind::procedure, false};

// Sets the position of a right among its user's favourites; 0 takes it out.
inline constexpr Program<void(int menu, int option, int user, int position)> paddfavo{"paddfavo",
                                                                                      ProgramKind::procedure, false};

// The about box.
inline constexpr Program<void()> wabout{"wabout", ProgramKind::panel};

// Asks for a file to open, given "description:name". The path is blank when the user cancels.
inline constexpr Program<void(const Text& filter, Text& path)> xgetfile{"xgetfile", ProgramKind::prompt, false};

}  // namespace qev
