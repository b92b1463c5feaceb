#include "station.h"

#include <QApplication>
#include <QDir>
#include <QMainWindow>
#include <QTimer>

#include "app/bindings.h"
#include "platform/screens/widgets/window.h"

namespace qev::bench {

Seconds UnattendedDesktop::time_until_shown(const std::function<void()>& open) {
    shown_.reset();
    const auto start = std::chrono::steady_clock::now();
    open();
    require(shown_.has_value(), "No screen was shown");
    return *shown_ - start;
}

Seconds UnattendedDesktop::longest_deafness(const std::function<void()>& work) {
    since_heard_.start();
    work();
    // From the last look, or from the start for work that never looks.
    return std::max<Seconds>(deafness_, std::chrono::milliseconds{since_heard_.elapsed()});
}

bool UnattendedDesktop::read_and_take_escape(EscapeTyped typed) {
    if (since_heard_.isValid()) {
        deafness_ = std::max<Seconds>(deafness_, std::chrono::milliseconds{since_heard_.restart()});
    }
    const bool pressed = Desktop::read_and_take_escape(typed);
    if (!escape_when_ || !escape_when_()) return pressed;
    escape_when_ = {};
    return true;
}

Text UnattendedDesktop::choose_file(const FileRequest& request) {
    require(!file_.isEmpty(), "Unexpected question for a file: " + request.caption);
    return QDir::current().absoluteFilePath(file_);
}

Answer UnattendedDesktop::show_message_box(const MessageBox& box) {
    require(!standing_text_.isEmpty() && box.text == standing_text_ && !standing_since_, "Unexpected box: " + box.text);
    standing_since_ = std::chrono::steady_clock::now();
    // So that the wait below ends on time, rather than at the next event.
    QTimer::singleShot(std::chrono::duration_cast<std::chrono::milliseconds>(standing_), &main_window(), [] {});
    return Desktop::show_message_box(box);
}

void UnattendedDesktop::idle() {
    QApplication::processEvents();
    const auto now = std::chrono::steady_clock::now();
    if (!shown_) shown_ = now;
    Window* const window = active();
    if (window && window->kind == Window::Kind::box && standing_since_ && now < *standing_since_ + standing_) {
        QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    } else if (window) {
        window->request_close();
    }
}

namespace {

// Each member of a crowd is a workstation of its own, as no two copies of QEV share a name: what one notes on its
// workstation's row, such as the entry it is typing, another would finish as left behind.
Text station_name() {
    const QByteArray member = qgetenv("QEV_BENCH_MEMBER");
    return member.isEmpty() ? Text{"BENCH"} : "BENCH" + Text::fromLatin1(member);
}

}  // namespace

Station::Station(Engine engine)
    : programs{all_programs()}, ws{station_name(), db, desktop, printer, clock, settings, programs} {
    if (engine == Engine::sqlite)
        db.create_local(settings);
    else
        db.connect(settings);
    desktop.show("QEV");
    QApplication::processEvents();
}

}  // namespace qev::bench
