// What stands between a screen and the report or export that it runs: the questions of where it goes.
//
//   if (const auto output = ask_output(ws, "Puestos")) rpuestos(ws, *output);
#pragma once

#include <optional>

#include "platform/exporting/destination.h"

namespace qev {

// For a report that cannot be exported. Without a choice, the user is told that one is needed.
std::optional<Output> ask_output(Workstation& ws, const Text& title);

// For reports that can. A screen keeps one, so that each export proposes the file of the one before.
class Launcher {
public:
    explicit Launcher(Workstation& ws) : ws_{ws} {}

    // Asks for the medium and goes on as below.
    std::optional<Destination> ask_destination(const Text& title);
    // For "SCR", "PRN", "MSE" or "XLS". The last asks for the file, and gives nothing if the user cancels.
    std::optional<Destination> destination_for(const Text& medium);

private:
    Workstation& ws_;
    Text file_, format_;
};

}  // namespace qev
