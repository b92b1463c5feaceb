// Writes a document as a PDF file of its own making, many times faster than a painter can: one text object for each
// mark, in the fonts of the replay, which the file carries whole. It draws just what the replay draws, in the same
// places, so that the file reads the same to a person and to a tool.
#pragma once

#include <functional>

#include "platform/printing/document.h"

class QIODevice;

namespace qev {

// Whether every text of the document is written in the fonts' own western encoding. Others go through the painter.
bool can_write_directly(const Document& document);

// Calls `go_on` before each page with its number, and stops when it answers false. Failures to write are left to the
// device's owner, which looks at the device's error when it commits.
bool write_pdf(const Document& document, QIODevice& device, const std::function<bool(int page)>& go_on);

}  // namespace qev
