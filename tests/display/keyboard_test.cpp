// A clerk at a real X display with the Latin American keyboard, typing at full speed, the window system stamping each
// key by its own clock, with the desktop's input method running beside the program.
#include <atomic>
#include <thread>
#include <xkbcommon/xkbcommon-keysyms.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QScopeGuard>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>

#include "accounting/journal/journal_desk.h"
#include "display.h"
#include "platform/printing/preview.h"
#include "platform/printing/printer.h"
#include "platform/printing/report.h"
#include "platform/screens/desktop.h"
#include "platform/screens/key_rule.h"
#include "platform/screens/parameter_panel.h"
#include "platform/screens/transaction_form.h"
#include "platform/screens/widgets/window.h"
#include "platform/tables/engine/trouble.h"
#include "programs/database_maintenance.h"
#include "schema/premises.h"
#include "support/clerk.h"
#include "support/turn_holder.h"

namespace qev {
namespace {

using display::keys_for;

class Keyboard : public testing::Test {
protected:
    void SetUp() override {
        if (!display::trouble().isEmpty()) GTEST_SKIP() << display::trouble().toStdString();
        fails_if_it_hangs_for(std::chrono::seconds{120});
        clerk.emplace();
        // The window has the display's focus, as the one a person types into.
        QWindow* const window = clerk->main_window().windowHandle();
        clerk->live_until([window] { return window->isExposed(); });
        window->requestActivate();
        clerk->live_until([window] { return QGuiApplication::focusWindow() == window; });
    }

    void open_sectors() {
        clerk->run([this] { run_sectors(); });
    }
    void run_sectors() {
        TransactionForm form{clerk->ws, {.id = "T", .caption = "Sectores"}};
        auto& top = form.level(sector);
        top.key(&Sector::cod_sector, "Código");
        top.field(&Sector::des_sector, "Nombre").capitals();
        form.run();
    }

    Text name_of(int code) { return clerk->db.find(sector, code).value_or(Sector{0, "(none)"}).des_sector; }

    // The file that the clerk chooses in *Guardar como PDF*, as the program asks for it; blank if he cancels.
    Text save_as_pdf() {
        std::optional<Text> chosen;
        clerk->live_until([&] { return chosen.has_value(); },
                          [&] {
                              chosen = clerk->ws.ui.desktop().Desktop::choose_file(
                                  {FileRequest::Purpose::save, "Guardar como PDF", "", "PDF (*.pdf)"});
                          });
        return *chosen;
    }

    // Types `keys` at the display, every key at once, on a thread of its own once `ready` holds; then, when `done`
    // holds, lets go, once whatever was typed has come in: the keys end with a right Control pressed alone, which no
    // screen heeds and which comes in after every key typed before it, however the input method hands them over.
    // `first`, if given, is the program's work that the keys are typed beside.
    void type_until(
        const QStringList& keys, const std::function<bool()>& done,
        const std::function<bool()>& ready = [] { return true; }, std::function<void()> after = {},
        std::function<void()> first = [] {}) {
        std::atomic<bool> may_type = false;
        sent = false;
        std::thread typing{[&] {
            while (!may_type) std::this_thread::sleep_for(std::chrono::milliseconds{1});
            display::press(keys);
            if (after) after();
            sent = true;
            display::press({"Control_R"});
        }};
        LastKeyWatch last_key;
        QTimer looking;
        looking.callOnTimeout([&] { may_type = may_type || ready(); });
        looking.start(5);
        clerk->live_until([&] { return last_key.is_in && done(); }, first);
        typing.join();
    }

    // Sees the right Control as it comes in, before the desktop reads it.
    class LastKeyWatch final : public QObject {
    public:
        explicit LastKeyWatch(std::function<void(const QKeyEvent&)> seen = {}) : seen_{std::move(seen)} {
            qApp->installEventFilter(this);
        }
        bool eventFilter(QObject*, QEvent* event) override {
            const auto* const key = static_cast<QKeyEvent*>(event);
            if (event->type() != QEvent::KeyPress || !event->spontaneous() ||
                key->nativeVirtualKey() != XKB_KEY_Control_R)
                return false;
            is_in = true;
            if (seen_) seen_(*key);
            return false;
        }
        bool is_in = false;

    private:
        std::function<void(const QKeyEvent&)> seen_;
    };

    // Looks, whenever the program lets events in, for the message of a wait painted on the status line.
    void watch_for_the_wait() {
        looking_for_the_wait.callOnTimeout(
            [this] { told = told || clerk->painted_status().startsWith(engine::busy_message); });
        looking_for_the_wait.start(5);
    }
    // On the typing thread, as the clerk waits to see it.
    void until_told() const {
        while (!told) std::this_thread::sleep_for(std::chrono::milliseconds{1});
    }

    enum class Hold { none, let_go_in_silence, let_go_once_told };

    // Types `keys` at the display, every key at once, across another party's hold of the writers' turn as `hold` says,
    // let go once every key is in and the program waits for it, before the wait is told or once it is; returns once
    // the program is at rest, and lets go then if it has not.
    void type_ahead(const QStringList& keys, Hold hold) {
        std::optional<TurnHolder> holder;
        if (hold != Hold::none) holder.emplace(clerk->folder);
        LastKeyWatch every_key_in;
        QTimer letting_go;
        letting_go.callOnTimeout([&] {
            if (!holder || !every_key_in.is_in || !clerk->ws.ui.waiting()) return;
            if (hold == Hold::let_go_in_silence || clerk->painted_status().startsWith(engine::busy_message))
                holder.reset();
        });
        letting_go.start(5);
        type_until(keys, [&] {
            holder.reset();
            return true;
        });
    }

    // Runs `program` on the workstation's own preview in place of the test's printer.
    void run_previewing(std::function<void(Workstation&)> program) {
        clerk->run([this, program = std::move(program)] {
            const std::unique_ptr<Printer> preview = system_printer(clerk->ws.ui, clerk->ws.settings);
            Workstation ws{clerk->ws.name,  clerk->db,          clerk->ws.ui,      *preview,
                           clerk->ws.clock, clerk->ws.settings, clerk->ws.programs};
            program(ws);
        });
    }
    // A panel of one field, from which Enter previews a report of the sectors, a line each, walked from the table; and
    // while `more` holds, their lines again.
    void open_sector_report(std::function<bool()> more = [] { return false; }) {
        for (int code = 1; code <= 300; ++code) clerk->db.insert(sector, {code, "SECTOR " + Text::number(code)});
        run_previewing([more = std::move(more)](Workstation& ws) {
            int from = 0;
            ParameterPanel panel{ws, {.id = "R", .caption = "Sectores"}};
            panel.field(from, "Desde", number(3));
            panel.prints([&](Output output) {
                const Band<Sector> line{Height{17}, layout::text(&Sector::des_sector, layout::x(13, 300))};
                Report report{ws, {"Sectores", output}};
                do report.print_all(line, ws.db.walk(sector));
                while (!report.cancelled() && more());
                report.finish();
            });
            panel.run();
        });
    }

    // Sees the preview open, and the page on which it closed.
    class PreviewWatch final : public QObject {
    public:
        PreviewWatch() { qApp->installEventFilter(this); }
        bool eventFilter(QObject* target, QEvent* event) override {
            auto* const preview = dynamic_cast<Preview*>(target);
            if (!preview) return false;
            const auto* const page = preview->findChild<QSpinBox*>();
            if (event->type() == QEvent::Show) pages = page->maximum();
            if (event->type() == QEvent::Hide && pages) closed_on = page->value();
            return false;
        }
        std::optional<int> pages, closed_on;
    };

    // Clicks the button of the box that stands.
    void answer_box(const Text& button) {
        for (const Window* window : clerk->ws.ui.desktop().windows()) {
            for (QPushButton* found : window->findChildren<QPushButton*>()) {
                if (window->kind == Window::Kind::box && found->accessibleName() == button) return found->click();
            }
        }
        ADD_FAILURE() << "No box with " << button.toStdString();
    }
    bool box_stands() const {
        return std::ranges::any_of(clerk->ws.ui.desktop().windows(),
                                   [](const Window* window) { return window->kind == Window::Kind::box; });
    }

    std::optional<Clerk> clerk;
    // Whether the keys of the last type_until have reached the display.
    std::atomic<bool> sent = false;
    std::atomic<bool> told = false;
    QTimer looking_for_the_wait;
};

// Typed with every key at once while another party holds the writers' turn, two entries one right after the other,
// each with letters composed from a dead key, are stored exactly as typed once it lets go.
TEST_F(Keyboard, EntriesWithComposedLettersTypedAcrossAHoldAreStoredExactly) {
    open_sectors();
    std::optional<TurnHolder> holder{std::in_place, clerk->folder};
    // Once every key has reached the display while the first store waits, and the wait has been told, the other lets
    // go.
    QTimer letting_go;
    letting_go.callOnTimeout([&] {
        if (holder && sent && clerk->painted_status().startsWith(engine::busy_message)) holder.reset();
    });
    letting_go.start(5);
    type_until(keys_for("3\tJosé María Núñez") + QStringList{"alt+c"} + keys_for("4\tÍbáñez Ómnibus Río") +
                   QStringList{"alt+c"},
               [&] {
                   return !holder && clerk->db.find(sector, 4) && clerk->value("Código") == "0" &&
                          clerk->value("Nombre").isEmpty();
               });
    EXPECT_EQ(name_of(3), "JOSÉ MARÍA NÚÑEZ");
    EXPECT_EQ(name_of(4), "ÍBÁÑEZ ÓMNIBUS RÍO");
}

// Typed while the program waits for another party before its screen opens, with no field yet to write into, the
// letters composed from a dead key land in the screen once it stands, as typed.
TEST_F(Keyboard, ComposedLettersTypedAheadOfTheirScreenLandInIt) {
    std::optional<TurnHolder> holder{std::in_place, clerk->folder};
    QTimer letting_go;
    letting_go.callOnTimeout([&] {
        if (holder && sent && clerk->painted_status().startsWith(engine::busy_message)) holder.reset();
    });
    letting_go.start(5);
    type_until(
        keys_for("3\tÍñigo José Núñez") + QStringList{"alt+c"},
        [&] { return !holder && clerk->caption() == "Sectores" && clerk->db.find(sector, 3); }, [] { return true; }, {},
        [&] {
            clerk->db.insert(sector, {9, "NUEVE"});
            run_sectors();
        });
    EXPECT_EQ(name_of(3), "ÍÑIGO JOSÉ NÚÑEZ");
}

// A dead key typed as the other party lets go, its letter typed once the store has gone on, composes with it; the
// record stored before it keeps its letters too.
TEST_F(Keyboard, ADeadKeyTypedAsTheOtherLetsGoComposesWithTheLetterTypedAfter) {
    open_sectors();
    TurnHolder holder{clerk->folder};
    watch_for_the_wait();
    type_until(
        keys_for("3\tSeñoría Núñez Güemes") + QStringList{"alt+c"} + keys_for("4\tJos") + QStringList{"dead_acute"},
        [&] { return clerk->db.find(sector, 4) && clerk->value("Código") == "0"; }, [] { return true; },
        [&] {
            until_told();
            holder.let_go();
            display::press(keys_for("e Ñandú") + QStringList{"alt+c"});
        });
    EXPECT_EQ(name_of(3), "SEÑORÍA NÚÑEZ GÜEMES");
    EXPECT_EQ(name_of(4), "JOSÉ ÑANDÚ");
}

// A dead key followed by a key that it does not compose with, Tab or Enter, leaves that key to act: the name goes into
// the name.
TEST_F(Keyboard, ADeadKeyFollowedByTabOrEnterLeavesThatKeyToAct) {
    open_sectors();
    int code = 3;
    for (const char* const key : {"Tab", "Return"}) {
        SCOPED_TRACE(key);
        const int typed = code++;
        type_until(QStringList{Text::number(typed), "dead_acute", key} + keys_for("nombre") + QStringList{"alt+c"},
                   [&] { return clerk->db.find(sector, typed) && clerk->value("Código") == "0"; });
        EXPECT_EQ(name_of(typed), "NOMBRE");
    }
}

// An Esc typed just before the other party lets go is the wait's, read by the display's clock as the wait ends, even
// after a stray dead key: nothing is stored, and the record stays as typed.
TEST_F(Keyboard, AnEscTypedJustBeforeTheOtherLetsGoStopsTheStore) {
    open_sectors();
    TurnHolder holder{clerk->folder};
    watch_for_the_wait();
    type_until(
        keys_for("3\tprimero") + QStringList{"alt+c"},
        [&] { return !clerk->status().startsWith(engine::busy_message); }, [] { return true; },
        [&] {
            until_told();
            display::press({"dead_acute", "Escape"});
            holder.let_go();
        });
    EXPECT_EQ(name_of(3), "(none)");
    EXPECT_EQ((Clerk::Row{clerk->value("Código"), clerk->value("Nombre")}), (Clerk::Row{"3", "PRIMERO"}));
}

// A record typed ahead whole, every key at once, and ended by Alt+C and Esc is stored whole, and the Esc, typed before
// any wait began, then closes the screen: idle, and across another party's hold, let go in the wait's silent first
// moment or once the wait is told.
TEST_F(Keyboard, ARecordTypedAheadAndEndedByEscIsStoredWholeAndTheScreenCloses) {
    int code = 3;
    for (const Hold hold : {Hold::none, Hold::let_go_in_silence, Hold::let_go_once_told}) {
        SCOPED_TRACE(static_cast<int>(hold));
        const int typed = code++;
        open_sectors();
        type_ahead(
            QStringList{Text::number(typed), "Tab"} + keys_for("José María Núñez") + QStringList{"alt+c", "Escape"},
            hold);
        EXPECT_EQ(name_of(typed), "JOSÉ MARÍA NÚÑEZ");
        EXPECT_EQ(clerk->caption(), "");
    }
}

// The same in the journal console: a new entry (F6, Enter), its two lines, its footer, Alt+C, which stores it and goes
// back to the console, and Esc, which closes the console.
TEST_F(Keyboard, AnEntryTypedAheadAndEndedByEscIsStoredWholeAndTheConsoleCloses) {
    set_up_small_journal(clerk->db);
    int number = 1;
    for (const Hold hold : {Hold::none, Hold::let_go_in_silence, Hold::let_go_once_told}) {
        SCOPED_TRACE(static_cast<int>(hold));
        const int entry = number++;
        clerk->launch("wtrabasi");
        type_ahead(QStringList{"F6", "Return"} + keys_for("101\n\n1000\n\nCafé") + QStringList{"Down"} +
                       keys_for("401") + QStringList{"Down", "Tab"} + keys_for("Señal Ñandú\n") +
                       QStringList{"alt+c", "Escape"},
                   hold);
        const std::optional<Entry> stored = load_entry(clerk->db, entry);
        EXPECT_EQ(stored ? stored->lines.size() : 0u, 2u);
        EXPECT_EQ(stored && !stored->footer.empty() ? stored->footer.front().pie_concep : Text{}, "Señal Ñandú");
        EXPECT_EQ(clerk->caption(), "");
        if (clerk->caption() != "") break;
    }
}

// A report asked for from its panel and the keys for its preview typed ahead with it, every key at once: the report
// runs whole, and its preview, once it stands, goes down two pages and closes with the Esc typed last. From a server's
// console of statements too, its result listed.
TEST_F(Keyboard, KeysTypedAheadOfAReportAreItsPreviews) {
    const auto previews_typed_ahead = [&](const QStringList& keys) {
        PreviewWatch preview;
        type_until(keys + QStringList{"Next", "Next", "Escape"}, [&] { return preview.closed_on || box_stands(); });
        EXPECT_FALSE(box_stands());
        EXPECT_GT(preview.pages.value_or(0), 3);
        EXPECT_EQ(preview.closed_on, 3);
    };
    open_sector_report();
    previews_typed_ahead({"Return"});
    if (clerk->db.is_file()) return;
    clerk->key("Esc");
    run_previewing([](Workstation& ws) { wsql(ws); });
    previews_typed_ahead(keys_for("select ") + QStringList{"asterisk"} + keys_for(" from sector\t"));
}

// An Esc typed once a report stands at work on the screen stops it, after the question; the preview that follows shows
// the pages printed before, and says so, as the status line does until the next run.
TEST_F(Keyboard, AnEscTypedOnceAReportRunsStopsIt) {
    open_sector_report([] { return true; });
    std::atomic<bool> at_work = false;
    QTimer looking;
    looking.callOnTimeout([&] { at_work = at_work || clerk->painted_status() == "Imprimiendo..."; });
    looking.start(5);
    type_until(
        {"Return"}, [&] { return box_stands(); }, [] { return true; },
        [&] {
            while (!at_work) std::this_thread::sleep_for(std::chrono::milliseconds{1});
            display::press({"Escape"});
        });
    ASSERT_TRUE(box_stands());
    PreviewWatch preview;
    answer_box("Sí");
    clerk->live_until([&] { return preview.pages.has_value(); });
    EXPECT_EQ(clerk->caption(), "Sectores (incompleto)");
    EXPECT_EQ(clerk->status(), "Programa cancelado por el usuario");
    clerk->key("Esc");
    EXPECT_TRUE(preview.closed_on.has_value());
    EXPECT_EQ(clerk->status(), "Programa cancelado por el usuario");
}

// Between two questions to the display, the desktop tells its time by a clock of its own: a key typed between two looks
// at it is stamped between them, as near as a question takes.
TEST_F(Keyboard, TheDesktopsClockTellsTheDisplaysTime) {
    const std::unique_ptr<KeyClock> clock = clock_of_window_system(clerk->main_window().screen());
    std::optional<std::uint32_t> stamp;
    LastKeyWatch last_key{[&](const QKeyEvent& key) { stamp = static_cast<std::uint32_t>(key.timestamp()); }};
    const std::uint32_t before = clock->now();
    display::press({"Control_R"});
    clerk->live_until([&] { return stamp.has_value(); });
    const std::uint32_t after = clock->now();
    EXPECT_GE(static_cast<std::int32_t>(*stamp - before), 0);
    EXPECT_LE(static_cast<std::int32_t>(*stamp - after), 1000);
}

// Whether the dialog that asks for a file stands with the focus in its name, and lists `name`, when given, among the
// files of its folder, which it reads on a thread of its own.
bool file_dialog_stands_listing(const Text& name) {
    auto* const dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    const auto* const field = dialog ? dialog->findChild<QLineEdit*>("fileNameEdit") : nullptr;
    if (!field || !field->hasFocus() || QGuiApplication::focusWindow() != dialog->windowHandle()) return false;
    if (name.isEmpty()) return true;
    for (const QAbstractItemView* view : dialog->findChildren<QAbstractItemView*>()) {
        const QAbstractItemModel& shown = *view->model();
        for (int row = 0; row < shown.rowCount(view->rootIndex()); ++row)
            if (shown.index(row, 0, view->rootIndex()).data().toString() == name) return true;
    }
    return false;
}

// A file's name typed at full speed into the dialog that saves it keeps its letters as typed, month after month in one
// folder: from the second on, the folder holds a name like it, and the list of the names that it may complete opens
// as it is typed. A dead key typed in the screen before the dialog opens composes with nothing in it.
TEST_F(Keyboard, AFilesNameTypedIntoItsDialogKeepsItsComposedLettersAsTheFolderFills) {
    open_sectors();
    const QTemporaryDir folder;
    const Text working = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(folder.path()));
    const auto returning = qScopeGuard([&] { QDir::setCurrent(working); });
    Text last;
    for (const auto& [name, after_a_dead_key] : {std::pair{"Diario Ibáñez Á tk1", false},
                                                 {"Diario Ibáñez Á tk2", false},
                                                 {"Diario Ibáñez Á tk3", false},
                                                 {"acta Núñez", true}}) {
        SCOPED_TRACE(name);
        if (after_a_dead_key) type_until({"dead_acute"}, [] { return true; });
        // The dialog ends with the name's last key, its Enter, after which no key can be told to have come in: the
        // typist waits for the dialog only.
        std::atomic<bool> stands = false;
        std::thread typing{[&] {
            while (!stands) std::this_thread::sleep_for(std::chrono::milliseconds{1});
            display::press(keys_for(name) + QStringList{"Return"});
        }};
        QTimer looking;
        looking.callOnTimeout([&] { stands = stands || file_dialog_stands_listing(last); });
        looking.start(5);
        const Text chosen = save_as_pdf();
        typing.join();
        ASSERT_EQ(QFileInfo{chosen}.fileName(), Text{name} + ".pdf");
        QFile saved{chosen};
        ASSERT_TRUE(saved.open(QIODevice::WriteOnly));
        last = QFileInfo{saved}.fileName();
    }
}

// A dead key left in the name of *Guardar como PDF* as the clerk clicks its Cancel button composes with nothing in the
// screen under it: the letter that he types there next is plain.
TEST_F(Keyboard, ADeadKeyLeftInADialogClosedByAClickComposesWithNothingInTheScreen) {
    open_sectors();
    type_until(keys_for("3\t"), [&] { return clerk->value("Código") == "3"; });
    std::atomic<bool> stands = false, composing = false, gone = false;
    std::atomic<int> x = 0, y = 0;
    std::thread clerks_hands{[&] {
        while (!stands) std::this_thread::sleep_for(std::chrono::milliseconds{1});
        display::press({"dead_acute"});
        while (!composing) std::this_thread::sleep_for(std::chrono::milliseconds{1});
        display::click({x, y});
        while (!gone) std::this_thread::sleep_for(std::chrono::milliseconds{1});
    }};
    QTimer looking;
    looking.callOnTimeout([&] {
        stands = stands || file_dialog_stands_listing({});
        composing = composing || clerk->ws.ui.desktop().composer().is_composing();
        auto* const dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        const auto* const buttons = dialog ? dialog->findChild<QDialogButtonBox*>() : nullptr;
        if (const QPushButton* cancel = buttons ? buttons->button(QDialogButtonBox::Cancel) : nullptr) {
            const QPoint centre = cancel->mapToGlobal(cancel->rect().center());
            x = centre.x();
            y = centre.y();
        }
    });
    looking.start(5);
    const Text chosen = save_as_pdf();
    gone = true;
    clerks_hands.join();
    EXPECT_EQ(chosen, "");
    QWindow* const window = clerk->main_window().windowHandle();
    clerk->live_until([window] { return QGuiApplication::focusWindow() == window; });
    type_until(keys_for("e") + QStringList{"alt+c"}, [&] { return clerk->db.find(sector, 3).has_value(); });
    EXPECT_EQ(name_of(3), "E");
}

// A name typed at full speed into the employees' filter keeps its letters in their order.
TEST_F(Keyboard, ANameTypedAtFullSpeedKeepsItsComposedLettersInPlace) {
    clerk->launch("zorudud").click("Nombre ::");
    type_until(keys_for("cabrera pérez"), [] { return true; });
    EXPECT_EQ(clerk->value("Nombre ::"), "CABRERA PÉREZ");
}

}  // namespace
}  // namespace qev
