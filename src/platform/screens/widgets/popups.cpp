/*
 * Opens a calendar or a calculator next to a field and hands the value back through a callback.
 * Both are children of the field and show themselves at the end of their constructors, through
 * pop_up(). In the calculator, digits gather in entry_, and an operator first settles the
 * operation still pending on result_ and then becomes the pending one itself. Both close before
 * they call back.
 */
#include "platform/screens/widgets/popups.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QScreen>
#include <QToolButton>

#include "platform/core/failure.h"

namespace qev {
namespace {

constexpr int working_decimals = 6;

void pop_up(QWidget& popup, QWidget& field) {
    popup.setWindowFlags(Qt::Popup);
    popup.adjustSize();
    // Under the field or, without room there, over it.
    const QRect room = field.screen()->availableGeometry();
    QPoint corner = field.mapToGlobal(field.rect().bottomLeft());
    // With a field 20 high whose bottom is at 1000, a popup of 200 and room down to 1050, 1200 is
    // too low, so the top goes to 780, and the popup ends just above the field.
    if (corner.y() + popup.height() > room.bottom()) corner.ry() -= field.height() + popup.height();
    popup.move(std::min(corner.x(), room.right() - popup.width()), corner.y());
    popup.show();
    popup.setFocus();
}

}  // namespace

CalendarPopup::CalendarPopup(QWidget& field, Date shown, std::function<void(Date)> chosen) : QCalendarWidget{&field} {
    setVerticalHeaderFormat(NoVerticalHeader);
    // The margin shows as a border.
    layout()->setContentsMargins(1, 1, 1, 1);
    setBackgroundRole(QPalette::Dark);
    setMinimumSize(sizeHint() + QSize{40, 24});
    setSelectedDate({shown.year(), shown.month(), shown.day()});
    const auto choose = [this, chosen = std::move(chosen)](QDate day) {
        close();
        chosen(date_from_ymd(day.year(), day.month(), day.day()));
    };
    connect(this, &QCalendarWidget::clicked, this, choose);
    connect(this, &QCalendarWidget::activated, this, choose);
    pop_up(*this, field);
}

CalculatorPopup::CalculatorPopup(QWidget& field, Decimal shown, std::function<void(Decimal)> chosen)
    : QFrame{&field}, display_{new QLabel{shown.text(), this}}, result_{shown}, chosen_{std::move(chosen)} {
    setFrameStyle(QFrame::Box);
    display_->setAlignment(Qt::AlignRight);
    display_->setFrameStyle(QFrame::StyledPanel);
    auto* grid = new QGridLayout{this};
    grid->setSpacing(2);
    grid->addWidget(display_, 0, 0, 1, 4);
    int place = 0;
    // Four keys to a row under the display: '=' is at place 14, so row 4, column 2, and 'C' at
    // place 16 starts row 5.
    for (const QChar key : Text{"789/456*123-0.=+C"}) {
        auto* button = new QToolButton{this};
        button->setText(key);
        button->setFixedSize(34, 28);
        // The buttons leave the focus with the popup, so that keyPressEvent() still gets the keys
        // after a click.
        button->setFocusPolicy(Qt::NoFocus);
        connect(button, &QToolButton::clicked, this, [this, key] { press(key); });
        grid->addWidget(button, 1 + place / 4, place % 4);
        ++place;
    }
    pop_up(*this, field);
}

void CalculatorPopup::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Enter || event->key() == Qt::Key_Return) return press('=');
    if (event->key() == Qt::Key_Escape) return QFrame::keyPressEvent(event);
    if (event->key() == Qt::Key_Backspace) {
        entry_.chop(1);
        return display_->setText(entry_);
    }
    if (event->text().size() == 1) press(event->text().front().toUpper());
}

// The entry is emptied whatever happens next. If it does not parse, result_ stays as it is and the
// answer is still true, so press() goes on to take the new operator.
bool CalculatorPopup::apply_pending() {
    const std::optional<Decimal> operand = Decimal::parse(std::exchange(entry_, {}));
    if (!operand) return true;
    try {
        // Works strictly from left to right: for 2 + 3 * 4 =, the '*' first makes 5 and the '='
        // then makes 20. The starting '=' falls to the default, where the first number simply
        // becomes the result.
        switch (operation_.unicode()) {
        case '+': result_ += *operand; break;
        case '-': result_ -= *operand; break;
        case '*': result_ = result_.times(*operand, working_decimals, Rounding::half_away_from_zero); break;
        case '/': result_ = result_.divided_by(*operand, working_decimals, Rounding::half_away_from_zero); break;
        default: result_ = *operand;
        }
        return true;
    } catch (const Failure&) {
        display_->setText("Error");
        // On false, press() keeps operation_ unchanged, so the same operator still waits for
        // another number.
        return false;
    }
}

void CalculatorPopup::press(QChar key) {
    if (key == 'C') {
        entry_.clear();
        result_ = 0;
        operation_ = '=';
        display_->setText("0");
    } else if (key.isDigit() || key == '.' || key == ',') {
        // At most 15 characters and one decimal point. A comma is stored as a point, so that the
        // contains() test covers both: "1,5,2" becomes "1.52".
        if (entry_.size() < 15 && (key.isDigit() || !entry_.contains('.'))) entry_ += key.isDigit() ? key : QChar{'.'};
        display_->setText(entry_);
    } else if (Text{"+-*/="}.contains(key) && apply_pending()) {
        operation_ = key;
        display_->setText(result_.text());
        if (key != '=') return;
        close();
        chosen_(result_);
    }
}

}  // namespace qev
