// The dialog in which a person chooses a file, to be read or written, or a folder.
#pragma once

#include "platform/core/ui.h"

class QWidget;

namespace qev {

// Blank when the person cancels. The company's own files are never offered: those of the engine on any road, and
// qev.ini to be written over.
Text ask_for_file(QWidget& parent, const FileRequest& request);

}  // namespace qev
