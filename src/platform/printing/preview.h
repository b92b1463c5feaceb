// A document on the screen, a page at a time: only that page is read and painted, however long the document is.
#pragma once

#include <functional>

#include <QWidget>

#include "platform/core/ui.h"
#include "platform/printing/document.h"

class QComboBox;
class QScrollArea;
class QSpinBox;
class QToolBar;

namespace qev {

class Preview final : public QWidget {
public:
    // What its buttons start. The preview stays open after a failure, for another printer or another file.
    struct Jobs {
        std::function<void()> print, save;
    };

    Preview(Ui& ui, const Document& document, Jobs jobs);

    // Pays, once in a process, what the first preview would: its icons looked up in the theme and drawn, its widgets
    // styled, and the fonts of the page matched and drawn. Without an application of widgets it does nothing.
    static void prepare(Ui& ui);

private:
    class Sheet;

    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    QAction* add_button(const Text& picture, const Text& caption, const Text& keys, std::function<void()> action);
    void add_page_controls();
    void add_zoom_controls();

    int page() const;
    void go_to(int page);
    void show_page();
    void scroll_by(int pixels);
    void zoom_by(int direction);
    void apply_zoom();
    void print();
    void save();

    Ui& ui_;
    const Document& document_;
    Jobs jobs_;
    QToolBar* bar_;
    QSpinBox* page_box_;
    QComboBox* zoom_box_;
    QScrollArea* view_;
    Sheet* sheet_;
    std::vector<QAction*> backward_, forward_;
    QStringList key_line_;
};

}  // namespace qev
