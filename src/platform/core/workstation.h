// Everything that a program touches.
#pragma once

#include "platform/core/clock.h"
#include "platform/core/failure.h"
#include "platform/core/settings.h"
#include "platform/core/ui.h"

namespace qev {

// Gathers references to what a program works with; only the name is held by value, so the rest
// must outlive the structure.
class Database;
class Printer;
class Registry;

struct Workstation {
    Text name;
    Database& db;
    Ui& ui;
    Printer& printer;
    Clock& clock;
    const Settings& settings;
    const Registry& programs;

    Date today() const { return clock.today(); }
};

}  // namespace qev
