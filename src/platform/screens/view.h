// What a Screen needs of the widgets that draw it.
#pragma once

#include <memory>

#include "platform/core/text.h"

namespace qev {

class Desktop;
class Screen;

class View {
public:
    virtual ~View() = default;

    // Makes the widgets say what the screen says, focus included.
    virtual void refresh() = 0;
    // While an event runs, keys wait their turn and the mouse is dead.
    virtual void set_working(bool working) = 0;
    // Whether the user is at this screen, and nothing is running.
    virtual bool is_attended() const = 0;
    virtual void wait_until_closed() = 0;
    // Its closing leaves the status line as it stands, where it would go blank.
    virtual void keep_status_line() = 0;
};

std::unique_ptr<View> open_view(Desktop& desktop, Screen& screen, bool modal);
// The desktop holds a modeless screen until the user closes it.
void hand_over(Desktop& desktop, std::unique_ptr<Screen> screen);
// Whether a screen of this name is open; a modeless one is brought forward.
bool recall_screen(Desktop& desktop, const Text& id);
Screen* active_screen(Desktop& desktop);
void show_help(Desktop& desktop, const Text& markdown);

}  // namespace qev
