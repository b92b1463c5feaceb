// Sending a document to paper or to a PDF. Each job asks what it needs to know, and Esc abandons it.
#pragma once

#include <memory>

#include "platform/core/ui.h"
#include "platform/printing/document.h"

class QPrintDialog;
class QPrinter;

namespace qev {

class Settings;

// With a blank name, the user chooses the printer and the pages.
void print_on_paper(Ui& ui, const Document& document, const Text& printer_name);
// Not over a file of the company of `settings`.
void save_as_pdf(Ui& ui, const Settings& settings, const Document& document);

// Where the user chooses the printer and which of `page_count` pages go to `printer`.
std::unique_ptr<QPrintDialog> print_dialog(QPrinter& printer, int page_count);

}  // namespace qev
