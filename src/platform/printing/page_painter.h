// Replays a recorded page: the same drawing for the preview, the printer and the PDF.
#pragma once

#include <memory>

#include <QFont>
#include <QRectF>

#include "platform/printing/document.h"

class QPainter;

namespace qev {

// How the replay sets a text. Every text is set in one large size and scaled down, so that no device rounds its
// metrics in a way of its own. A text may pass its box by `overhang` units; beyond that it is condensed, as far as it
// stays legible.
inline constexpr int master_size = 100;
inline constexpr double overhang = 3;
inline constexpr double most_condensed = 0.6;
QFont master_font(Font font);

// The printable area of the sheet, in print units.
QRectF printable_area(Paper paper);

// Paints pages one after another. It keeps what it learns of the fonts, which a document has only a handful of, so
// that a long job measures each once.
class PageReplay {
public:
    PageReplay();
    ~PageReplay();

    // The painter counts in print units. The page goes at the top of `area`, reduced if it would not fit: never
    // clipped.
    void paint(QPainter& painter, const Document& document, const std::vector<Mark>& page, const QRectF& area);

private:
    struct Fonts;
    std::unique_ptr<Fonts> fonts_;
};

// One page alone.
void paint_page(QPainter& painter, const Document& document, const std::vector<Mark>& page, const QRectF& area);

}  // namespace qev
