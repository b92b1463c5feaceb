/*
 * Shows a document one page at a time in a scrolling sheet, under a toolbar and over a line of
 * keys. The page box holds the current page: buttons, keys and scrolling set its value, and its
 * change signal makes show_page load the marks into the sheet, which repaints from them. The zoom
 * works likewise through its list, whose change, like a resize of the view, leads to apply_zoom.
 * Printing and saving are left to the jobs that the caller passed in.
 */
#include "platform/printing/preview.h"

#include <algorithm>
#include <array>

#include <QApplication>
#include <QComboBox>
#include <QFont>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QToolBar>
#include <QVBoxLayout>

#include "platform/printing/page_painter.h"
#include "platform/screens/icons.h"
#include "platform/screens/screen.h"

namespace qev {
namespace {

// Must stay in rising order, as zoom_by searches it by halves.
constexpr std::array zoom_percents{50, 75, 100, 125, 150, 200, 300};
// The two choices of the zoom that follow the size of the window.
constexpr int whole_page = 0, page_width = -1;
// Wider than this, fitting the width would leave too few lines in sight.
constexpr double widest_fit = 1.5;
constexpr int surround = 16;
constexpr int scroll_step = 60;

}  // namespace

class Preview::Sheet final : public QWidget {
public:
    explicit Sheet(const Document& document) : document_{document} {}

    double zoom() const { return zoom_; }
    void set_zoom(double zoom) {
        zoom_ = zoom;
        setFixedSize((paper() * zoom).toSize().grownBy({surround, surround, surround, surround}));
    }
    void show_page(int number) {
        marks_ = document_.page(number);
        update();
    }
    QSizeF paper() const { return QSizeF(document_.paper().sheet_width, document_.paper().sheet_height); }

private:
    void paintEvent(QPaintEvent*) override {
        QPainter painter{this};
        const QRectF sheet{QPointF{surround, surround}, paper() * zoom_};
        painter.fillRect(sheet.translated(2, 2), QColor{0, 0, 0, 70});
        painter.fillRect(sheet, Qt::white);
        painter.setRenderHint(QPainter::Antialiasing);
        // Moving before scaling keeps the margin at 16 pixels at every zoom; from here on the
        // painter counts in print units.
        painter.translate(sheet.topLeft());
        painter.scale(zoom_, zoom_);
        paint_page(painter, document_, marks_, printable_area(document_.paper()));
    }

    const Document& document_;
    std::vector<Mark> marks_;
    double zoom_ = 1;
};

Preview::Preview(Ui& ui, const Document& document, Jobs jobs)
    : ui_{ui},
      document_{document},
      jobs_{std::move(jobs)},
      bar_{new QToolBar},
      page_box_{new QSpinBox},
      zoom_box_{new QComboBox},
      view_{new QScrollArea},
      sheet_{new Sheet{document}} {
    view_->setWidget(sheet_);
    view_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    view_->setBackgroundRole(QPalette::Dark);
    view_->setFrameShape(QFrame::NoFrame);
    // A bar that came and went would change the width that the zoom is fitted to, and so the zoom
    // itself.
    view_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Keeps the arrows and page keys from the view's own scrolling, so that they reach
    // keyPressEvent.
    view_->setFocusPolicy(Qt::NoFocus);
    view_->viewport()->installEventFilter(this);
    sheet_->setAutoFillBackground(false);

    // The buttons are made before the label of keys, because add_button fills the list that the
    // label shows.
    bar_->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    bar_->setIconSize({16, 16});
    add_button("imprimir", "Imprimir", "F3", [this] { print(); });
    add_button("drive", "Guardar PDF", "Ctrl+S", [this] { save(); });
    bar_->addSeparator();
    add_page_controls();
    bar_->addSeparator();
    add_zoom_controls();
    bar_->addSeparator();
    add_button("cerrar", "Cerrar", "Esc", [this] { close(); });

    // Tooltips never show to the keyboard, so its keys are spelt out under the page, as on every screen.
    auto* keys = new QLabel{key_line(key_line_)};
    keys->setContentsMargins(14, 4, 14, 4);

    auto* column = new QVBoxLayout{this};
    column->setContentsMargins({});
    column->setSpacing(0);
    column->addWidget(bar_);
    // A line of its own over the pages, which the toolbar, full at the narrowest screen, has no room for.
    if (document_.is_cut_short()) {
        auto* cut = new QLabel{"Incompleto: sólo las páginas impresas antes de cancelar"};
        cut->setContentsMargins(14, 4, 14, 4);
        QFont bold = cut->font();
        bold.setBold(true);
        cut->setFont(bold);
        column->addWidget(cut);
    }
    column->addWidget(view_);
    column->addWidget(keys);
    setFocusPolicy(Qt::StrongFocus);
    setFocus();
    // The box already stood at 1 before its signal was connected, so the first page has to be
    // asked for here. The first zoom comes with the view's resize.
    show_page();
}

void Preview::prepare(Ui& ui) {
    static bool prepared = false;
    if (std::exchange(prepared, true) || !qobject_cast<QApplication*>(QCoreApplication::instance())) return;
    Document sample{{}, a4};
    sample.start_page();
    Shape shape;
    for (const Font::Face face : {Font::Face::arial, Font::Face::courier}) {
        for (const bool bold : {false, true}) {
            shape.font = {.face = face, .bold = bold};
            sample.add(shape, "0123456789 ABCDEFGHIJKLMNOPQRSTUVWXYZ abcdefghijklmnopqrstuvwxyz");
        }
    }
    // `sample` is declared first so that it outlives the preview, which refers to it. The jobs may
    // be empty because nothing presses a button, and grab draws the widget without showing it.
    Preview preview{ui, sample, {}};
    preview.resize(1280, 650);
    preview.grab();
}

// The keys are only shown here, in the tooltip and the key line; keyPressEvent acts on them, so a
// change of key must be made in both places.
QAction* Preview::add_button(const Text& picture, const Text& caption, const Text& keys, std::function<void()> action) {
    QAction* button = bar_->addAction(icon_for(picture), caption, this, std::move(action));
    button->setToolTip(caption + " (" + keys + ")");
    key_line_.push_back(keys + ": " + caption);
    return button;
}

void Preview::add_page_controls() {
    backward_ = {add_button("primero", "Primera", "Inicio", [this] { go_to(1); }),
                 add_button("back", "Anterior", "RePág", [this] { go_to(page() - 1); })};
    page_box_->setRange(1, document_.page_count());
    page_box_->setButtonSymbols(QAbstractSpinBox::NoButtons);
    page_box_->setAlignment(Qt::AlignRight);
    page_box_->setMinimumWidth(56);
    // The value changes only once the number is finished, so typing 12 does not load page 1 on the
    // way.
    page_box_->setKeyboardTracking(false);
    page_box_->setToolTip("Ir a la página (escriba su número)");
    connect(page_box_, &QSpinBox::valueChanged, this, [this] { show_page(); });
    bar_->addWidget(new QLabel{" Página "});
    bar_->addWidget(page_box_);
    bar_->addWidget(new QLabel{Text{" de %1 "}.arg(document_.page_count())});
    forward_ = {add_button("next", "Siguiente", "AvPág", [this] { go_to(page() + 1); }),
                add_button("ultimo", "Última", "Fin", [this] { go_to(document_.page_count()); })};
}

void Preview::add_zoom_controls() {
    zoom_box_->addItem("Ajustar al ancho", page_width);
    zoom_box_->addItem("Página entera", whole_page);
    for (const int percent : zoom_percents) zoom_box_->addItem(Text{"%1 %"}.arg(percent), percent);
    connect(zoom_box_, &QComboBox::currentIndexChanged, this, [this] { apply_zoom(); });
    connect(zoom_box_, &QComboBox::activated, this, [this] { setFocus(); });
    add_button("alejar", "Alejar", "-", [this] { zoom_by(-1); });
    bar_->addWidget(zoom_box_);
    add_button("acercar", "Acercar", "+", [this] { zoom_by(1); });
}

void Preview::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    const bool control = event->modifiers().testFlag(Qt::ControlModifier);
    if (key == Qt::Key_F3 || (control && key == Qt::Key_P)) return print();
    if (control && key == Qt::Key_S) return save();
    // A digit typed outside the box starts a page number: the box takes the focus, its old number
    // is selected and the event is passed on, so that the digit replaces it. Later digits go
    // straight to the box, and Enter gives the focus back. Zero is left out, as no page number
    // begins with it.
    if (key >= Qt::Key_1 && key <= Qt::Key_9 && focusWidget() != page_box_) {
        page_box_->setFocus();
        page_box_->selectAll();
        // QObject declares event() public, while QSpinBox has it protected; the call is virtual
        // and still reaches the box.
        static_cast<QObject*>(page_box_)->event(event);
        return;
    }
    QScrollBar& across = *view_->horizontalScrollBar();
    switch (key) {
    case Qt::Key_Escape: close(); break;
    case Qt::Key_Return:
    case Qt::Key_Enter: setFocus(); break;
    case Qt::Key_Home: go_to(1); break;
    case Qt::Key_End: go_to(document_.page_count()); break;
    case Qt::Key_PageUp: go_to(page() - 1); break;
    case Qt::Key_PageDown: go_to(page() + 1); break;
    case Qt::Key_Up: scroll_by(-scroll_step); break;
    case Qt::Key_Down: scroll_by(scroll_step); break;
    case Qt::Key_Space: scroll_by(view_->viewport()->height() - scroll_step); break;
    case Qt::Key_Left: across.setValue(across.value() - scroll_step); break;
    case Qt::Key_Right: across.setValue(across.value() + scroll_step); break;
    case Qt::Key_Plus: zoom_by(1); break;
    case Qt::Key_Minus: zoom_by(-1); break;
    default: QWidget::keyPressEvent(event);
    }
}

// The wheel gets here only when the view cannot scroll any further.
void Preview::wheelEvent(QWheelEvent* event) {
    if (const int turned = event->angleDelta().y()) scroll_by(turned > 0 ? -scroll_step : scroll_step);
}

bool Preview::eventFilter(QObject*, QEvent* event) {
    if (event->type() == QEvent::Resize) apply_zoom();
    return false;
}

int Preview::page() const {
    return page_box_->value();
}

void Preview::go_to(int page) {
    // The box holds the value between 1 and the page count, so callers may pass 0 or one past the
    // end. It signals only a real change, so staying on a page does not load it again.
    page_box_->setValue(page);
}

void Preview::show_page() {
    attempt(ui_, [this] { sheet_->show_page(page()); });
    view_->verticalScrollBar()->setValue(0);
    for (QAction* button : backward_) button->setEnabled(page() > 1);
    for (QAction* button : forward_) button->setEnabled(page() < document_.page_count());
}

// At either end of a page, goes on to its neighbour.
void Preview::scroll_by(int pixels) {
    QScrollBar& down = *view_->verticalScrollBar();
    // Looks before moving: a step that reaches the end stops there, and only the next one turns
    // the page. With the whole page in sight the maximum is 0 and each step down turns it.
    if (pixels > 0 && down.value() == down.maximum()) {
        go_to(page() + 1);
    } else if (pixels < 0 && down.value() == 0 && page() > 1) {
        go_to(page() - 1);
        // go_to has already run show_page, which scrolled to the top, so the jump to the bottom
        // must come after it.
        down.setValue(down.maximum());
    } else {
        down.setValue(down.value() + pixels);
    }
}

void Preview::zoom_by(int direction) {
    const int now = qRound(sheet_->zoom() * 100);
    // Finds the nearest listed step strictly beyond the present zoom, fitted or not: from 132 up
    // to 150 or down to 125, from 100 up to 125 or down to 75. Past either end the index falls
    // outside the list and nothing changes.
    const auto next = direction > 0 ? std::ranges::upper_bound(zoom_percents, now) - zoom_percents.begin()
                                    : std::ranges::lower_bound(zoom_percents, now) - zoom_percents.begin() - 1;
    if (next >= 0 && next < std::ssize(zoom_percents)) {
        zoom_box_->setCurrentIndex(zoom_box_->findData(zoom_percents[next]));
    }
}

void Preview::apply_zoom() {
    // A view smaller than the margins would give a negative size; the floor of 1 keeps the zoom
    // above zero.
    const QSize room = view_->viewport()->size().shrunkBy({surround, surround, surround, surround}).expandedTo({1, 1});
    const double across = room.width() / sheet_->paper().width(), down = room.height() / sheet_->paper().height();
    const int choice = zoom_box_->currentData().toInt();
    sheet_->set_zoom(choice == page_width   ? std::min(across, widest_fit)
                     : choice == whole_page ? std::min(across, down)
                                            : choice / 100.0);
}

void Preview::print() {
    attempt(ui_, jobs_.print);
}

void Preview::save() {
    attempt(ui_, jobs_.save);
}

}  // namespace qev
