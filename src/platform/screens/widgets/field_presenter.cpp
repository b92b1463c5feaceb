// The editors of a field: a line, a list of choices, a check box and a memo.
#include <algorithm>

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QValidator>

#include "platform/core/mask.h"
#include "platform/screens/widgets/popups.h"
#include "platform/screens/widgets/presenter.h"

namespace qev {
namespace {

constexpr int widest_text = 56;  // characters; a longer one scrolls

// What all the editors share. A click asks the screen for the focus, and goes on only if the screen gives it.
template <class Widget>
class Editor : public Widget, public Presenter {
public:
    Editor(Screen& screen, Field& field, QWidget& parent) : Widget{&parent}, screen_{screen}, field_{field} {
        this->setFocusPolicy(Qt::NoFocus);
        this->setAccessibleName(field.look.label);
    }

    QWidget& widget() override { return *this; }
    QWidget* widget_for(const Control& control) override { return &control == &field_ ? this : nullptr; }

protected:
    bool has_the_focus() const { return screen_.focus() == &field_; }
    bool is_editable() const { return field_.takes_focus() && !screen_.is_read_only(); }
    // Whether the focus has just come to the field, or stayed on it through a refusal. Either way a line's text is
    // selected, so that what the clerk types next replaces it.
    enum class Arrival { none, came, refused };
    Arrival arrival() {
        Arrival now = Arrival::none;
        if (has_the_focus() && refusals_seen_ != screen_.refusals()) now = Arrival::refused;
        if (has_the_focus() && arrivals_seen_ != screen_.arrivals()) now = Arrival::came;
        refusals_seen_ = screen_.refusals();
        if (has_the_focus()) arrivals_seen_ = screen_.arrivals();
        return now;
    }
    bool claim_focus() {
        if (!has_the_focus()) screen_.event([this] { screen_.go_to(field_); });
        return has_the_focus();
    }
    void put(const Value& value) {
        screen_.event([&] { screen_.edit(field_, [&] { field_.set(value); }); });
    }

    void mousePressEvent(QMouseEvent* event) override {
        if (claim_focus() && is_editable()) Widget::mousePressEvent(event);
    }

    Screen& screen_;
    Field& field_;

private:
    int refusals_seen_ = 0;
    int arrivals_seen_ = -1;
};

class FieldValidator final : public QValidator {
public:
    FieldValidator(const Field& field, QObject* parent) : QValidator{parent}, field_{field} {}

    State validate(QString& typed, int& cursor) const override {
        const std::optional<Text> admitted = field_.admit(typed);
        if (!admitted) return Invalid;
        cursor += static_cast<int>(admitted->size() - typed.size());
        typed = *admitted;
        return Acceptable;
    }

private:
    const Field& field_;
};

class FieldBox final : public Editor<QLineEdit> {
public:
    FieldBox(Screen& screen, Field& field, QWidget& parent, bool in_cell)
        : Editor{screen, field, parent}, validator_{field, nullptr} {
        const ValueKind kind = field.form().type.kind;
        if (kind == ValueKind::number) setAlignment(Qt::AlignRight);
        if (kind == ValueKind::date) setPlaceholderText("  /  /");
        if (field.form().editor == Field::Editor::secret) setEchoMode(Password);
        if (!in_cell) {
            const int width = data_width(field, fontMetrics()) + 14;
            setMaximumWidth(width);
            setMinimumWidth(std::min(width, 200));
        }
        setAcceptDrops(false);
        connect(this, &QLineEdit::textEdited, this,
                [this](Text typed) { screen_.typing_event(field_, [&] { field_.take(typed); }); });
    }

    QSize sizeHint() const override { return {std::min(maximumWidth(), 2000), QLineEdit::sizeHint().height()}; }

    void refresh() override {
        setReadOnly(!is_editable());
        paint_state();
        const bool arrived = arrival() != Arrival::none;
        // What is being typed stays, as long as it means what the field holds.
        const bool in_step =
            field_.unreadable() ? *field_.unreadable() == text() : field_.read(text()) == field_.value();
        if (has_the_focus() && !arrived && in_step) return;

        setValidator(nullptr);
        setText(has_the_focus() || field_.unreadable() ? field_.text_to_edit() : field_.text_of(field_.value()));
        setCursorPosition(0);
        if (!has_the_focus()) return;
        setValidator(&validator_);
        selectAll();
    }

    bool handle_key(QKeyEvent& key) override {
        if (key.key() != Qt::Key_Down || key.modifiers() != Qt::AltModifier) return false;
        open_popup();
        return true;
    }

protected:
    void mousePressEvent(QMouseEvent* event) override {
        // The click that brings the focus leaves the content selected, for typing over.
        const bool had_focus = has_the_focus();
        if (claim_focus() && had_focus) QLineEdit::mousePressEvent(event);
    }
    void contextMenuEvent(QContextMenuEvent* event) override {
        if (has_the_focus() && !open_popup()) QLineEdit::contextMenuEvent(event);
    }
    // While the screen keeps the focus here, a visit to the menu bar or a window over the screen, such as the help, is
    // no move: what was selected stays selected, to be typed over on the way back, as after a popup.
    // Back from a window of its own, such as a file dialog, Qt drops the selection of each line that has not the
    // keyboard, though the screen is about to give it back to this one.
    bool event(QEvent* event) override {
        if (event->type() == QEvent::WindowActivate && has_the_focus()) return QWidget::event(event);
        return QLineEdit::event(event);
    }
    void focusOutEvent(QFocusEvent* event) override {
        if (!has_the_focus() && event->reason() != Qt::MenuBarFocusReason) return QLineEdit::focusOutEvent(event);
        QFocusEvent as_for_a_popup{QEvent::FocusOut, Qt::PopupFocusReason};
        QLineEdit::focusOutEvent(&as_for_a_popup);
    }

private:
    void paint_state() {
        QPalette colours = parentWidget()->palette();
        colours.setColor(QPalette::Base, field_.takes_focus() ? QColor{Qt::white} : QColor{"#e6e9ed"});
        if (field_.has_prompt()) colours.setColor(QPalette::Text, QColor{"#0b6b2d"});
        if (colours != palette()) setPalette(colours);
    }

    bool open_popup() {
        const FieldType type = field_.form().type;
        if (!is_editable() || type.kind == ValueKind::text) return false;
        if (type.kind == ValueKind::date) {
            const Date shown = field_.value().is_blank() ? screen_.workstation().today() : field_.value().date();
            popup_ = std::make_unique<CalendarPopup>(*this, shown, [this](Date chosen) { put(chosen); });
        } else {
            popup_ = std::make_unique<CalculatorPopup>(*this, field_.value().number(),
                                                       [this](Decimal result) { put_result(result); });
        }
        return true;
    }

    void put_result(Decimal result) {
        screen_.event([&] {
            const FieldType type = field_.form().type;
            const Value rounded = result.rounded(type.decimals, Rounding::half_away_from_zero);
            require(rounded.fits(type), "El resultado no cabe en el campo");
            screen_.edit(field_, [&] { field_.set(rounded); });
        });
    }

    // Kept once closed: its choice may open a box, whose event loop would delete it under its own feet.
    std::unique_ptr<QWidget> popup_;
    FieldValidator validator_;
};

class ValueCombo final : public Editor<QComboBox> {
public:
    ValueCombo(Screen& screen, Field& field, QWidget& parent) : Editor{screen, field, parent} {
        setMaxVisibleItems(20);
        for (const Choice& choice : field.form().choices) addItem(choice.caption);
        connect(this, &QComboBox::activated, this, [this](int index) {
            if (index < std::ssize(field_.form().choices)) put(field_.form().choices[index].value);
        });
        view()->installEventFilter(this);
    }

    void refresh() override {
        const auto& choices = field_.form().choices;
        const auto listed = static_cast<int>(choices.size());
        const int index = field_.shown_choice();
        if (count() > listed) removeItem(listed);
        if (index < 0) addItem(field_.value().plain_text());
        setCurrentIndex(index < 0 ? listed : index);
        setEnabled(field_.takes_focus());
    }

protected:
    void wheelEvent(QWheelEvent* event) override { event->ignore(); }
    void keyPressEvent(QKeyEvent* event) override {
        if (is_editable() && event->key() != Qt::Key_F4) QComboBox::keyPressEvent(event);
    }

    // The list opened by a click would keep Tab to itself: Tab takes the choice shown there, and then moves on from
    // the field as it does with the list closed.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != static_cast<QObject*>(view()) || event->type() != QEvent::KeyPress)
            return QComboBox::eventFilter(watched, event);
        const auto& key = static_cast<const QKeyEvent&>(*event);
        if (key.key() != Qt::Key_Tab && key.key() != Qt::Key_Backtab) return false;
        const int shown = view()->currentIndex().row();
        hidePopup();
        if (shown >= 0 && shown != currentIndex()) Q_EMIT activated(shown);
        QKeyEvent moving{QEvent::KeyPress, key.key(), key.modifiers(), key.text()};
        QCoreApplication::sendEvent(this, &moving);
        return true;
    }
};

class ValueCheckBox final : public Editor<QCheckBox> {
public:
    ValueCheckBox(Screen& screen, Field& field, QWidget& parent) : Editor{screen, field, parent} {
        connect(this, &QCheckBox::clicked, this,
                [this](bool ticked) { put(ticked ? field_.form().ticked : field_.form().clear); });
    }

    void refresh() override {
        setChecked(field_.value() == field_.form().ticked);
        setEnabled(field_.takes_focus());
    }
};

class MemoBox final : public Editor<QPlainTextEdit> {
public:
    MemoBox(Screen& screen, Field& field, QWidget& parent) : Editor{screen, field, parent} {
        setFixedSize(data_width(field, fontMetrics()) + 30, fontMetrics().lineSpacing() * field.form().lines + 12);
        connect(this, &QPlainTextEdit::textChanged, this, [this] {
            const std::optional<Text> typed = field_.admit(toPlainText());
            screen_.typing_event(field_, [&] {
                if (typed) field_.take(*typed);
            });
        });
    }

    void refresh() override {
        setReadOnly(!is_editable());
        const Arrival arrived = arrival();
        if (field_.read(toPlainText()) != field_.value()) {
            const QSignalBlocker quiet{this};
            setPlainText(field_.value().text());
            moveCursor(QTextCursor::End);
        }
        // A memo is entered to add to it, and selected whole only when refused.
        if (arrived == Arrival::refused) selectAll();
    }
};

}  // namespace

int data_width(const Field& field, const QFontMetrics& metrics) {
    const Field::Form& form = field.form();
    if (!form.choices.empty()) {
        int widest = 0;
        for (const Choice& choice : form.choices) widest = std::max(widest, metrics.horizontalAdvance(choice.caption));
        return widest + 20;
    }
    if (form.type.kind != ValueKind::text) {
        return metrics.horizontalAdvance(form.mask.isEmpty() ? mask_for(form.type) : form.mask) + 2;
    }
    const int natural = form.type.width == 0 ? widest_text : std::min(form.type.width, widest_text);
    const int characters = form.shown_width ? form.shown_width : natural;
    // A short code may be all wide letters; a long text never is.
    const int wide = std::min(characters, 4);
    const int usual = metrics.horizontalAdvance(form.capitals || characters <= 30 ? "A" : "n");
    return wide * metrics.horizontalAdvance("M") + (characters - wide) * usual;
}

std::unique_ptr<Presenter> present_field(Screen& screen, Field& field, QWidget& parent, bool in_cell) {
    switch (field.form().editor) {
    case Field::Editor::choices: return std::make_unique<ValueCombo>(screen, field, parent);
    case Field::Editor::check_box: return std::make_unique<ValueCheckBox>(screen, field, parent);
    case Field::Editor::memo: return std::make_unique<MemoBox>(screen, field, parent);
    default: return std::make_unique<FieldBox>(screen, field, parent, in_cell);
    }
}

}  // namespace qev
