// The real X display that the tests of this program start for themselves, with the Latin American keyboard, and keys
// typed at it as a person types them: each pressed and let go through the display's own test extension, to whatever
// window has the focus.
#pragma once

#include <QPoint>

#include "platform/core/text.h"

namespace qev::display {

// Why there is no display, blank when there is one. A test skips, saying so, only when there is none.
const Text& trouble();

// Types `keys`, names of the keyboard's symbols ("J", "dead_acute", "alt+c", "Return"), every key at once, or, under
// the input method of its own program, 10 ms apart, as a quick typist; and returns once the display has them all. From
// any thread.
void press(const QStringList& keys);

// Presses the mouse's left button and lets it go at `where`, in the display's coordinates, and returns once the display
// has it. From any thread.
void click(QPoint where);

// Whether a window of that title, of the program that runs as `process`, stands on the display.
bool has_window_titled(const Text& title, qint64 process);

// The symbols that a person types for `text` on the Latin American keyboard: an accent is its dead key and then the
// letter, ñ a key of its own, \t Tab and \n Enter.
QStringList keys_for(const Text& text);

}  // namespace qev::display
