// The calendar of date fields and the calculator of numeric ones. Each closes by itself, and tells only of a choice.
#pragma once

#include <functional>

#include <QCalendarWidget>
#include <QFrame>

#include "platform/core/date.h"
#include "platform/core/decimal.h"

class QLabel;

namespace qev {

class CalendarPopup final : public QCalendarWidget {
public:
    CalendarPopup(QWidget& field, Date shown, std::function<void(Date)> chosen);
};

// A desk calculator: each operator works on the running result, and "=" hands the result to the field.
class CalculatorPopup final : public QFrame {
public:
    CalculatorPopup(QWidget& field, Decimal shown, std::function<void(Decimal)> chosen);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void press(QChar key);
    bool apply_pending();

    QLabel* display_;
    Decimal result_;
    Text entry_;
    QChar operation_ = '=';
    std::function<void(Decimal)> chosen_;
};

}  // namespace qev
