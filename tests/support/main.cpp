// The main() of every test program: no display is needed, and a test that hangs fails.
#include <csignal>
#include <gmock/gmock.h>
#include <string>
#include <unistd.h>

#include <QApplication>

#include "platform/core/process.h"

namespace {

class Watchdog final : public testing::EmptyTestEventListener {
    static constexpr unsigned seconds_allowed = 120;
    static inline std::string last_words;

    static void give_up(int) {
        [[maybe_unused]] const auto written = write(STDERR_FILENO, last_words.data(), last_words.size());
        _exit(EXIT_FAILURE);
    }

    void OnTestStart(const testing::TestInfo& test) override {
        last_words = std::string{"[  FAILED  ] "} + test.test_suite_name() + '.' + test.name() + " hangs\n";
        std::signal(SIGALRM, give_up);
        alarm(seconds_allowed);
    }

    void OnTestEnd(const testing::TestInfo&) override { alarm(0); }
};

// The offscreen display remarks on each thing that only a real one can do.
void report_real_warnings(QtMsgType, const QMessageLogContext&, const QString& message) {
    if (!message.startsWith("This plugin does not support")) std::fprintf(stderr, "%s\n", qPrintable(message));
}

}  // namespace

int main(int argc, char** argv) {
    qev::take_file_size_limits_as_errors();
    testing::InitGoogleMock(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new Watchdog);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The input method of a desktop's X display, which composes a letter from a dead key and the letter after it.
    qputenv("QT_IM_MODULE", "compose");
    qInstallMessageHandler(report_real_warnings);
    const QApplication application{argc, argv};
    return RUN_ALL_TESTS();
}

// Read by the sanitizers, in a build that has them. Every fault ends in an abort, whose stack is printed.
extern "C" const char* __asan_default_options() {
    return "handle_abort=1";
}
extern "C" const char* __ubsan_default_options() {
    return "abort_on_error=1";
}
// Qt and the GLib beneath its event loop are built without the sanitizer: Qt's painting hands the rows of a large
// picture to a pool of threads of its own, whose locks the sanitizer cannot see, and it would take the memory that
// their own code takes and gives back there for a race. What our code does with their types is compiled with the
// sanitizer, and still seen.
extern "C" const char* __tsan_default_suppressions() {
    return "called_from_lib:libQt6Gui.so.6\ncalled_from_lib:libQt6Core.so.6\ncalled_from_lib:libglib-2.0.so.0\n";
}
