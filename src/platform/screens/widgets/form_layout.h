// The controls of a screen, laid out: labels in one column, fields as wide as their data, grids across the whole.
#pragma once

#include <map>

#include "platform/screens/widgets/presenter.h"

class QGridLayout;
class QHBoxLayout;
class QTabWidget;

namespace qev {

class FormLayout final : public QWidget {
public:
    FormLayout(Screen& screen, QWidget& parent);

    void refresh();
    // The one that draws `control`; null for a button.
    Presenter* presenter_of(const Control& control) const;

private:
    // The place for the controls of a page, or of none.
    struct Sheet {
        QGridLayout* grid = nullptr;
        QHBoxLayout* line = nullptr;
        bool stretches = false;
        // The number codes that lead their lines with a search button: as wide as the widest, so that the buttons and
        // the names beside them line up.
        std::vector<QWidget*> codes;
    };

    Sheet& sheet_for(int page);
    QHBoxLayout& line_for(const Control& control, QWidget* label);
    void add_field(Field& field);
    void add_note(Note& note);
    void add_wide(const Control& control, std::unique_ptr<Presenter> presenter);
    void follow(const Control& control, QWidget* widget);

    Screen& screen_;
    std::map<int, Sheet> sheets_;
    QTabWidget* tabs_ = nullptr;
    std::vector<std::unique_ptr<Presenter>> presenters_;
    std::vector<Handler> refreshers_;
};

}  // namespace qev
