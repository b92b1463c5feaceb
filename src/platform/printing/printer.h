// Where finished documents go.
#pragma once

#include <memory>
#include <vector>

#include "platform/core/program.h"

namespace qev {

class Document;
class Settings;

class Printer {
public:
    virtual ~Printer() = default;

    // Previews a document that has pages, prints it, or writes it as a PDF. With a blank `printer_name` the user
    // chooses the printer. What cannot be printed or written is a Failure; a dialog that the user cancels is not.
    virtual void deliver(std::shared_ptr<const Document> document, Output output, const Text& printer_name) = 0;

    virtual std::vector<Text> installed_printers() const = 0;
    // Lets the user pick one of them. Blank when the user cancels.
    virtual Text choose_printer() = 0;
};

// The workstation's own printers, for the company of `settings`. Output::file needs no display, but it does need a
// QGuiApplication for the fonts.
std::unique_ptr<Printer> system_printer(Ui& ui, const Settings& settings);

}  // namespace qev
