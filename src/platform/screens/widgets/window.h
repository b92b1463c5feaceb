// A window inside the main one: a title bar by which it is dragged, a close box, and a body.
#pragma once

#include <optional>

#include <QFrame>

#include "platform/core/text.h"

class QLabel;

namespace qev {

class Desktop;

// A label that shows its text as it is, whatever it holds.
QLabel* plain_label(const Text& text, QWidget* parent = nullptr);

class Window : public QFrame {
public:
    enum class Kind { modal, modeless, box };

    Window(Desktop& desktop, const Text& caption, Kind window_kind);
    ~Window() override;

    virtual bool is_done() const = 0;
    virtual void request_close() = 0;
    virtual bool is_busy() const { return false; }
    // Sees each key before the focused widget does, and answers whether it used it.
    virtual bool handle_key(QKeyEvent& /*key*/) { return false; }
    virtual void activated() { show_active(true); }
    virtual void refresh() {}
    // What its fields hold as it stands, in the middle of an event too, the focus left where it is: before a box that
    // speaks of them.
    virtual void show_values() {}

    void show_active(bool active);
    // Whether its closing leaves the status line as it stands, rather than blank.
    bool keeps_status_line() const { return keeps_status_line_; }
    // Centred, and no larger than the workspace.
    void place();
    // As large as what it shows, once that changes: no line is squeezed, and no gap is left where fields hid.
    void fit_content();

    const Kind kind;
    Window* opener = nullptr;

protected:
    void set_body(QWidget& body);
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool focusNextPrevChild(bool next) override;

    Desktop& desktop_;
    bool fills_workspace = false;
    bool keeps_status_line_ = false;

private:
    QSize wanted_size() const;

    QFrame* title_;
    std::optional<QPoint> grip_;
};

}  // namespace qev
