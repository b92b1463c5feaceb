// For drills that visit every screen of the standard menu.
#pragma once

#include <set>

#include "startup/menu_options.h"
#include "support/clerk.h"

namespace qev {

inline std::set<Text> programs_on_the_menu(Database& db) {
    std::set<Text> programs;
    for (const Opcion& option : db.walk(opcion))
        if (option_kind(option.menuoptprg) == OptionKind::program) programs.insert(option.menuoptprg);
    programs.erase("pcargame");  // it only asks for a file
    return programs;
}

// Answers what they said. A question is given `answer`.
inline QStringList dismiss_boxes(Clerk& clerk, Answer answer) {
    QStringList said;
    while (const MessageBox* box = clerk.box()) {
        said << box->text;
        if (said.size() > 10) throw std::runtime_error{"boxes without end: " + said.last().toStdString()};
        const bool is_question = box->buttons.front() == Answer::yes;
        if (is_question)
            answer == Answer::yes ? clerk.yes() : clerk.no();
        else
            clerk.expect_error(said.last());
    }
    return said;
}

// With Esc, giving up whatever is pending. Answers what the boxes said.
inline QStringList leave_all_screens(Clerk& clerk) {
    QStringList said = dismiss_boxes(clerk, Answer::yes);
    for (int tries = 0; !clerk.caption().isEmpty(); ++tries) {
        if (tries == 12) throw std::runtime_error{"cannot leave " + (clerk.caption() + said.join('|')).toStdString()};
        said << dismiss_boxes(clerk.esc(), Answer::yes);
    }
    return said;
}

}  // namespace qev
