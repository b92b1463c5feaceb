// Sending a document to paper or to a PDF. Each job asks what it needs to know, and Esc abandons it.
#pragma once

#include "platform/core/ui.h"
#include "platform/printing/document.h"

namespace qev {

// With a blank name, the user chooses the printer and the pages.
void print_on_paper(Ui& ui, const Document& document, const Text& printer_name);
void save_as_pdf(Ui& ui, const Document& document);

}  // namespace qev
