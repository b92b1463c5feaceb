/*
 * Builds the widgets for the controls of a screen, in the order the screen holds them, and keeps
 * them in step with it. The constructor makes the widgets once and sorts them into sheets, one for
 * each tab page and sheet -1 for what stands outside the tabs. State then flows from control to
 * widget through refresh(), which runs the stored closures and the presenters. What the user does
 * flows the other way, inside screen_.event().
 */
#include "platform/screens/widgets/form_layout.h"

#include <QGridLayout>
#include <QLabel>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>

#include "platform/screens/icons.h"
#include "platform/screens/widgets/window.h"

namespace qev {
namespace {

constexpr int widest_note = 520;

QGridLayout* make_grid(QWidget& owner, int margin) {
    auto* grid = new QGridLayout{&owner};
    grid->setContentsMargins(margin, margin, margin, margin);
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(6);
    grid->setColumnStretch(1, 1);
    return grid;
}

}  // namespace

FormLayout::FormLayout(Screen& screen, QWidget& parent) : QWidget{&parent}, screen_{screen} {
    // Sheet -1 has to come first: sheet_for() hangs the tabs in its grid, and for a key it lacks
    // the map would make a sheet with a null grid.
    sheets_[-1].grid = make_grid(*this, 0);
    for (const auto& control : screen.controls()) {
        if (auto* field = dynamic_cast<Field*>(control.get())) {
            if (!field->grid) add_field(*field);
        } else if (auto* note = dynamic_cast<Note*>(control.get())) {
            add_note(*note);
        } else if (auto* grid = dynamic_cast<Grid*>(control.get())) {
            add_wide(*grid, present_grid(screen, *grid, *this));
        } else if (auto* tree = dynamic_cast<Tree*>(control.get())) {
            add_wide(*tree, present_tree(screen, *tree, *this));
        }
    }
    for (const auto& [page, sheet] : sheets_) {
        // rowCount() is one past the last row, so the stretch falls on an empty row that pushes
        // the lines up. A sheet with a grid or tree gives its spare height to that instead.
        if (!sheet.stretches) sheet.grid->setRowStretch(sheet.grid->rowCount(), 1);
        int widest = 0;
        // Code editors with maximum widths of 40, 60 and 90 all end up 90 wide.
        for (const QWidget* code : sheet.codes) widest = std::max(widest, code->maximumWidth());
        for (QWidget* code : sheet.codes) code->setFixedWidth(widest);
    }
}

FormLayout::Sheet& FormLayout::sheet_for(int page) {
    // The tabs are made on the first control that names a page, so they stand below the rows
    // already laid outside them and above those that follow.
    if (page >= 0 && !tabs_) {
        tabs_ = new QTabWidget{this};
        tabs_->setFocusPolicy(Qt::NoFocus);
        tabs_->tabBar()->setFocusPolicy(Qt::NoFocus);
        tabs_->tabBar()->setVisible(!screen_.pages().front().isEmpty());
        for (const Text& caption : screen_.pages()) {
            auto* sheet = new QWidget;
            // addTab() returns 0, 1, 2 and so on, which makes the keys of sheets_ the same numbers
            // as look.page and turn_page() use.
            sheets_[tabs_->addTab(sheet, caption)].grid = make_grid(*sheet, 12);
        }
        // Connected after the pages are added, because the first addTab() emits currentChanged and
        // would turn the page in the middle of construction.
        connect(tabs_, &QTabWidget::currentChanged, this,
                [this](int turned_to) { screen_.event([&] { screen_.turn_page(turned_to); }); });
        Sheet& outer = sheets_[-1];
        outer.grid->addWidget(tabs_, outer.grid->rowCount(), 0, 1, 2);
    }
    return sheets_[page];
}

// A line that has a label puts it in the labels' column; any other spans both.
QHBoxLayout& FormLayout::line_for(const Control& control, QWidget* label) {
    // The line handed back ends in a stretch. Callers insert at count() - 1 to stay in front of
    // it, which keeps the controls to the left.
    Sheet& sheet = sheet_for(control.look.page);
    if (control.look.same_line && sheet.line) {
        if (label) {
            if (control.look.label != "-") sheet.line->insertSpacing(sheet.line->count() - 1, 8);
            sheet.line->insertWidget(sheet.line->count() - 1, label);
        }
        return *sheet.line;
    }
    const int row = sheet.grid->rowCount();
    sheet.line = new QHBoxLayout;
    sheet.line->setSpacing(6);
    sheet.line->addStretch();
    if (label) sheet.grid->addWidget(label, row, 0, Qt::AlignLeft | Qt::AlignVCenter);
    sheet.grid->addLayout(sheet.line, row, label ? 1 : 0, 1, label ? 1 : 2);
    return *sheet.line;
}

// The closure keeps a reference to the control and a bare pointer to the widget, so both must last
// as long as refresh() may be called.
void FormLayout::follow(const Control& control, QWidget* widget) {
    refreshers_.push_back([&control, widget] {
        widget->setVisible(control.look.visible);
        widget->setToolTip(control.look.tooltip);
    });
}

void FormLayout::add_field(Field& field) {
    // An empty label still gets a widget when the field starts a line, since a null one would make
    // the field span the labels' column too.
    QLabel* label =
        field.look.same_line && field.look.label.isEmpty() ? nullptr : plain_label(field.look.label.trimmed());
    QHBoxLayout& line = line_for(field, label);
    QWidget& editor = presenters_.emplace_back(present_field(screen_, field, *this))->widget();
    // With 1000 against 1 for the closing stretch, a text editor takes nearly all the spare width
    // up to its own maximum. Other editors drop to 0 and leave it to the stretch.
    line.insertWidget(line.count() - 1, &editor, 1000);
    if (field.form().editor != Field::Editor::line && field.form().editor != Field::Editor::secret) {
        line.setStretchFactor(&editor, 0);
    }
    line.setStretch(line.count() - 1, 1);
    if (label) follow(field, label);
    follow(field, &editor);
    if (!field.has_prompt()) return;
    if (!field.look.same_line && field.form().type.kind == ValueKind::number) {
        sheet_for(field.look.page).codes.push_back(&editor);
    }

    auto* button = new QToolButton{this};
    button->setIcon(icon_for("prompt.bmp"));
    button->setFocusPolicy(Qt::NoFocus);
    button->setAccessibleName("F4 " + field.look.label);
    connect(button, &QToolButton::clicked, this, [this, &field] {
        screen_.event([&] {
            screen_.go_to(field);
            // The focus may not have moved to the field, and then its prompt must not run.
            if (screen_.focus() == &field) screen_.run_prompt();
        });
    });
    line.insertWidget(line.count() - 1, button);
    refreshers_.push_back([&field, button] {
        button->setVisible(field.look.visible);
        button->setEnabled(field.takes_focus());
    });
}

void FormLayout::add_note(Note& note) {
    QHBoxLayout& line = line_for(note, nullptr);
    auto* picture = new QLabel{this};
    QLabel* text = plain_label({}, this);
    if (note.is_heading) text->setObjectName("heading");
    if (note.is_heading && !note.look.same_line) line.setContentsMargins(0, 4, 0, 0);
    if (!note.is_unbroken && text->fontMetrics().size(0, note.look.label).width() > widest_note) {
        text->setWordWrap(true);
        text->setFixedWidth(widest_note);
    }
    line.insertWidget(line.count() - 1, picture);
    line.insertWidget(line.count() - 1, text);
    refreshers_.push_back([&note, picture, text, shown = Text{}]() mutable {
        // exchange() stores the new name and returns the old one, so the picture is loaded again
        // only when its name changes.
        if (std::exchange(shown, note.picture_name) != note.picture_name) {
            // A path is a picture of the company's own; any other name is one of our icons.
            picture->setPixmap(shown.startsWith('/') ? QIcon{shown}.pixmap(160, 120) : icon_for(shown).pixmap(32));
            picture->setAccessibleName(shown);
        }
        picture->setVisible(note.look.visible && !shown.isEmpty());
        text->setVisible(note.look.visible && !note.look.label.isEmpty());
        text->setText(note.look.label);
        for (QLabel* part : {picture, text}) part->setToolTip(note.look.tooltip);
    });
}

void FormLayout::add_wide(const Control& control, std::unique_ptr<Presenter> presenter) {
    QHBoxLayout& line = line_for(control, nullptr);
    QWidget& widget = presenters_.emplace_back(std::move(presenter))->widget();
    // The natural width serves as stretch factor: two grids of 600 and 300 on one line share the
    // room 2 to 1. Heights do the same among rows below.
    line.insertWidget(line.count() - 1, &widget, widget.sizeHint().width());
    Sheet& sheet = sheet_for(control.look.page);
    sheet.grid->setRowStretch(sheet.grid->rowCount() - 1, widget.sizeHint().height());
    sheet.stretches = true;
    follow(control, &widget);
}

void FormLayout::refresh() {
    if (tabs_) {
        // Without the blocker, showing the page the screen is already on would come back as a
        // turn_page() event.
        const QSignalBlocker quiet{tabs_};
        tabs_->setCurrentIndex(screen_.shown_page());
    }
    for (const Handler& refresher : refreshers_) refresher();
    for (const auto& presenter : presenters_) presenter->refresh();
}

// A column of a grid leads to the presenter of the whole grid, because that one answers for its
// cell editors as well.
Presenter* FormLayout::presenter_of(const Control& control) const {
    for (const auto& presenter : presenters_) {
        if (presenter->widget_for(control)) return presenter.get();
    }
    return nullptr;
}

}  // namespace qev
