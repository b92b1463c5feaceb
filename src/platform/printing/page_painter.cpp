#include "platform/printing/page_painter.h"

#include <algorithm>

#include <QFontMetricsF>
#include <QPainter>

namespace qev {
namespace {

// Every text is set in one large size and scaled down, so that no device rounds its metrics in a way of its own.
constexpr int master_size = 100;
// A text may pass its box by so many units. Beyond that it is condensed, as far as it stays legible.
constexpr double overhang = 3;
constexpr double most_condensed = 0.6;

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

double left_edge(const Mark& mark, double width) {
    switch (mark.align) {
    case Align::left: return mark.left;
    case Align::right: return mark.right - width;
    case Align::centre: return (mark.left + mark.right - width) / 2;
    }
    return mark.left;
}

void paint_text(QPainter& painter, const Mark& mark) {
    const QFont font = master_font(mark.font);
    const QFontMetricsF metrics{font};
    const double size = mark.font.points * print_units_per_inch / 72.0;
    const double down = size / master_size;
    const double natural = metrics.horizontalAdvance(mark.text);
    if (natural <= 0) return;

    double width = mark.font.face == Font::Face::courier ? natural / metrics.horizontalAdvance('0') * mark.font.pitch()
                                                         : natural * down;
    if (mark.right > mark.left) width = std::clamp(mark.right - mark.left + overhang, width * most_condensed, width);

    const QTransform page = painter.transform();
    painter.translate(left_edge(mark, width), mark.top + 0.9 * size);
    painter.scale(width / natural, down);
    painter.setFont(font);
    painter.drawText(QPointF{}, mark.text);
    painter.setTransform(page);
}

}  // namespace

QRectF printable_area(Paper paper) {
    return QRect{Paper::side_margin, Paper::top_margin, paper.width(), paper.height()};
}

void paint_page(QPainter& painter, const Document& document, const std::vector<Mark>& page, const QRectF& area) {
    const double scale = std::min({1.0, area.width() / document.width(), area.height() / document.paper().height()});
    painter.save();
    painter.translate(area.center().x() - document.width() * scale / 2, area.top());
    painter.scale(scale, scale);
    painter.setPen(QPen{Qt::black, 0.75, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin});
    painter.setBrush(Qt::NoBrush);
    for (const Mark& mark : page) {
        const QPointF from(mark.left, mark.top), to(mark.right, mark.bottom);
        switch (mark.kind) {
        case Shape::Kind::text: paint_text(painter, mark); break;
        case Shape::Kind::line: painter.drawLine(from, to); break;
        case Shape::Kind::box: painter.drawRect(QRectF{from, to}); break;
        }
    }
    painter.restore();
}

}  // namespace qev
