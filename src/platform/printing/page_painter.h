// Replays a recorded page: the same drawing for the preview, the printer and the PDF.
#pragma once

#include <QRectF>

#include "platform/printing/document.h"

class QPainter;

namespace qev {

// The printable area of the sheet, in print units.
QRectF printable_area(Paper paper);

// The painter counts in print units. The page goes at the top of `area`, reduced if it would not fit: never clipped.
void paint_page(QPainter& painter, const Document& document, const std::vector<Mark>& page, const QRectF& area);

}  // namespace qev
