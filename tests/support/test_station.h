// A workstation for a test, with its database open and all the programs bound.
//
//   TestStation here;                          // in a folder of its own, with empty tables
//   TestStation there{here.folder, "OTRO"};    // another workstation on the same tables
//   set_up(here.ws);                           // the rows without which nothing starts, if the test needs them
#pragma once

#include "app/setup.h"
#include "platform/core/registry.h"
#include "support/manual_clock.h"
#include "support/recording_printer.h"
#include "support/scripted_ui.h"
#include "support/test_folder.h"

namespace qev {

class TestStation {
    std::unique_ptr<TestFolder> own_folder_;

public:
    // Given `other_ui`, the programs talk to it and `ui` stays idle.
    explicit TestStation(Ui* other_ui = nullptr);
    explicit TestStation(TestFolder& shared, const Text& name = "PUESTO1", Ui* other_ui = nullptr);

    // Replaces a program's code for this workstation, typically by a lambda that records its arguments.
    template <class Signature, class Code>
    void stand_in(const Program<Signature>& program, Code code) {
        programs.bind(program, Registry::Origin::suite, std::move(code));
    }

    TestFolder& folder;
    ScriptedUi ui;
    ManualClock clock;
    RecordingPrinter printer;
    Settings settings;
    Registry programs;
    Database db;
    Workstation ws;

private:
    TestStation(TestFolder* shared, const Text& name, Ui* other_ui);
};

// What the check says that it looked at: nothing on a file, which SQLite checks whole; on a server without amcheck, as
// the test's server is until a test installs it, what it read.
Text what_the_check_looks_at(Database& db);
// What it says on a server, once amcheck is installed and its user may use it.
Text what_amcheck_looks_at(Database& db);

}  // namespace qev
