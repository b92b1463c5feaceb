/*
 * Paints the recorded marks of a page into any area, reduced if needed but never enlarged. Texts
 * are measured and drawn in a large master font, and a transform for each one brings it to its
 * size, place and width. PageReplay keeps the fonts and the measured widths from one page to the
 * next, so painting many pages with the same one saves measuring.
 */
#include "platform/printing/page_painter.h"

#include <algorithm>

#include <QFontMetricsF>
#include <QHash>
#include <QPainter>

namespace qev {
namespace {

// Of a font's measured texts, kept for labels and other repeated texts. Beyond this the memory is cleared.
constexpr qsizetype most_widths_kept = 4096;

// A right edge of 281 and a width of 63 give 218. Where both sides coincide, a centred text is
// centred on that edge.
double left_edge(const Mark& mark, double width) {
    switch (mark.align) {
    case Align::left: return mark.left;
    case Align::right: return mark.right - width;
    case Align::centre: return (mark.left + mark.right - width) / 2;
    }
    return mark.left;
}

// A master font and what has been measured in it.
struct MeasuredFont {
    // The metrics are made from the member, not the parameter of the same name, so font must stay
    // declared before metrics, and metrics before digit.
    explicit MeasuredFont(Font font)
        : font{master_font(font)}, metrics{this->font}, digit{metrics.horizontalAdvance('0')} {}

    // Every character of the fixed-pitch face that it holds is as wide as a digit; others fall back on another face.
    double natural_width(const Text& text) {
        const auto found = widths.constFind(text);
        if (found != widths.constEnd()) return *found;
        if (widths.size() >= most_widths_kept) widths.clear();
        return widths[text] = metrics.horizontalAdvance(text);
    }

    QFont font;
    QFontMetricsF metrics;
    double digit;
    QHash<Text, double> widths;
};

}  // namespace

QFont master_font(Font font) {
    const bool fixed_pitch = font.face == Font::Face::courier;
    QFont master{fixed_pitch ? "Liberation Mono" : "Liberation Sans"};
    master.setStyleHint(fixed_pitch ? QFont::Monospace : QFont::SansSerif);
    master.setPixelSize(master_size);
    master.setBold(font.bold);
    master.setHintingPreference(QFont::PreferNoHinting);
    // Ligatures would keep a search of the PDF from finding their letters.
    master.setStyleStrategy(QFont::StyleStrategy(QFont::PreferNoShaping | QFont::NoSubpixelAntialias));
    return master;
}

struct PageReplay::Fonts {
    // Held by pointer so that a MeasuredFont stays where it is when the vector grows: paint keeps
    // the address of the last one used.
    std::vector<std::pair<Font, std::unique_ptr<MeasuredFont>>> known;

    MeasuredFont& of(Font font) {
        for (auto& [each, measured] : known)
            if (each == font) return *measured;
        return *known.emplace_back(font, std::make_unique<MeasuredFont>(font)).second;
    }
};

QRectF printable_area(Paper paper) {
    return QRect{Paper::side_margin, Paper::top_margin, paper.width(), paper.height()};
}

PageReplay::PageReplay() : fonts_{std::make_unique<Fonts>()} {}

PageReplay::~PageReplay() = default;

void PageReplay::paint(QPainter& painter, const Document& document, const std::vector<Mark>& page, const QRectF& area) {
    // A mark beyond the paper's width shrinks the whole page: a document 1000 wide in an area of
    // 768 is painted at 0.768.
    const double scale = std::min({1.0, area.width() / document.width(), area.height() / document.paper().height()});
    painter.save();
    painter.translate(area.center().x() - document.width() * scale / 2, area.top());
    painter.scale(scale, scale);
    painter.setPen(QPen{Qt::black, 0.75, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin});
    painter.setBrush(Qt::NoBrush);
    const QTransform on_page = painter.transform();
    const MeasuredFont* set = nullptr;
    for (const Mark& mark : page) {
        const QPointF from(mark.left, mark.top), to(mark.right, mark.bottom);
        switch (mark.kind) {
        case Shape::Kind::line:
            // Each text leaves its own transform behind, so lines and boxes put the page's back
            // first.
            painter.setTransform(on_page);
            painter.drawLine(from, to);
            break;
        case Shape::Kind::box:
            painter.setTransform(on_page);
            painter.drawRect(QRectF{from, to});
            break;
        case Shape::Kind::text: {
            MeasuredFont& measured = fonts_->of(mark.font);
            // 9 points are 12 units.
            const double size = mark.font.points * print_units_per_inch / 72.0;
            const double down = size / master_size;
            const double natural = measured.natural_width(mark.text);
            // Nothing to draw, and the division by natural below needs a width above zero.
            if (natural <= 0) break;

            double width =
                mark.font.face == Font::Face::courier ? natural / measured.digit * mark.font.pitch() : natural * down;
            if (mark.right > mark.left)
                width = std::clamp(mark.right - mark.left + overhang, width * most_condensed, width);

            painter.setTransform(
                QTransform{width / natural, 0, 0, down, left_edge(mark, width), mark.top + 0.9 * size} * on_page);
            // The font is set only when it differs from that of the text before; the null start
            // makes the first text set it.
            if (std::exchange(set, &measured) != &measured) painter.setFont(measured.font);
            painter.drawText(QPointF{}, mark.text);
            break;
        }
        }
    }
    painter.restore();
}

void paint_page(QPainter& painter, const Document& document, const std::vector<Mark>& page, const QRectF& area) {
    PageReplay{}.paint(painter, document, page, area);
}

}  // namespace qev
