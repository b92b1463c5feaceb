// Programs of the machine that QEV starts and waits for: a terminal, the server's tools, a site's script.
#pragma once

#include <optional>
#include <utility>
#include <vector>

#include <QStringList>

#include "platform/core/ui.h"

namespace qev {

struct OutsideRun {
    bool started = false;
    std::optional<int> exit_status;  // none when it could not start, or crashed
    QByteArray output;               // what it wrote, when asked for
    Text errors;                     // what it complained of, cut short

    bool succeeded() const { return exit_status == 0; }
};

struct OutsideProgram {
    Text program;  // a full path, or a name on the PATH; never run through a shell
    QStringList arguments;
    Text folder;                                     // blank: the working folder
    std::vector<std::pair<Text, Text>> environment;  // added to ours
    bool keeps_output = false;
};

// Starts the program and waits for it to end, keeping the window painted meanwhile.
OutsideRun run_outside(Ui& ui, const OutsideProgram& request);

}  // namespace qev
