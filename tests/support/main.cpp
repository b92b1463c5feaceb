// The main() of every test program: no display is needed, and a test that hangs fails.
#include <csignal>
#include <gmock/gmock.h>
#include <string>
#include <unistd.h>

#include <QApplication>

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

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new Watchdog);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QApplication application{argc, argv};
    return RUN_ALL_TESTS();
}
