// The band across the top of a screen: the title and, when the screen asks for it, who works where.
#pragma once

class QWidget;

namespace qev {

class Screen;

// Null for a screen that has nothing to put there.
QWidget* make_header_band(const Screen& screen, QWidget& parent);
// A screen may stay open past midnight.
void refresh_header_band(const Screen& screen, QWidget& band);

}  // namespace qev
