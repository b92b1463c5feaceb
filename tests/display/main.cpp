// The main() of the tests that need a real display: it starts one of its own, with the Latin American keyboard, for the
// program to run on as on a clerk's desktop, with the input method that such a desktop has: the toolkit's own, or, with
// QEV_TEST_INPUT_METHOD=ibus, the program of its own that many desktops have in its place, which every key goes to
// and comes back from, over its bus, with the letters that it composes.
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <gmock/gmock.h>
#include <poll.h>
#include <private/qguiapplication_p.h>
#include <spawn.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include <QApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <qpa/qplatforminputcontext.h>
#include <qpa/qplatformintegration.h>

#include "display.h"
#include "platform/core/process.h"
#include "support/robot_desktop.h"

extern char** environ;

namespace qev::display {
namespace {

Text trouble_found;
pid_t server = 0;

// Starts the display server on a number that it finds free, and answers that number. The server must outlive the
// keyboard's set-up, which is a client that comes and goes: it is told not to start afresh as its last client leaves.
std::optional<Text> start_server() {
    int told[2];
    if (pipe(told) != 0) return std::nullopt;
    const std::string fd = std::to_string(told[1]);
    const char* const arguments[] = {"Xvfb", "-displayfd", fd.c_str(), "-noreset",    "-nolisten",
                                     "tcp",  "-screen",    "0",        "1280x800x24", nullptr};
    server = fork();
    if (server == 0) {
        // It ends with the tests, however they end.
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        close(told[0]);
        execvp("Xvfb", const_cast<char**>(arguments));
        _exit(127);
    }
    close(told[1]);
    if (server < 0) {
        close(told[0]);
        server = 0;
        return std::nullopt;
    }
    std::string number;
    pollfd waiting{told[0], POLLIN, 0};
    // The server tells its number once it listens, or closes the pipe as it fails.
    for (char c; poll(&waiting, 1, 60'000) > 0 && read(told[0], &c, 1) == 1 && c != '\n';) number += c;
    close(told[0]);
    if (number.empty()) return std::nullopt;
    return Text{":"} + Text::fromStdString(number);
}

void stop(pid_t& child) {
    if (child <= 0) return;
    kill(child, SIGTERM);
    waitpid(std::exchange(child, 0), nullptr, 0);
}

// Whether `program` runs to its end and says it succeeded. From any thread.
bool runs(const Text& program, const QStringList& arguments) {
    std::vector<std::string> words{program.toStdString()};
    for (const Text& argument : arguments) words.push_back(argument.toStdString());
    std::vector<char*> pointers;
    for (std::string& word : words) pointers.push_back(word.data());
    pointers.push_back(nullptr);
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    const int spawned = posix_spawnp(&child, pointers.front(), &quiet, nullptr, pointers.data(), environ);
    posix_spawn_file_actions_destroy(&quiet);
    if (spawned != 0) return false;
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) continue;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

pid_t input_method = 0;

// Starts the input method's program on the display, at an address of its own in `folder`, where it also keeps what it
// writes, with the engine of the Latin American keyboard; it is ready once that engine is set. Why not, blank once it
// is.
Text start_input_method(const QTemporaryDir& folder) {
    if (!folder.isValid()) return "no folder for the input method";
    const std::string address = "unix:path=" + folder.filePath("bus").toStdString(),
                      written = folder.path().toStdString(), listening = "--address=" + address;
    // Where it writes its address, for the toolkit to read, and for its own command.
    qputenv("IBUS_ADDRESS_FILE", folder.filePath("address").toUtf8());
    const char* const arguments[] = {"ibus-daemon",     "--single", "--panel=disable", "--emoji-extension=disable",
                                     listening.c_str(), nullptr};
    input_method = fork();
    if (input_method == 0) {
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        setenv("XDG_CACHE_HOME", written.c_str(), 1);
        execvp("ibus-daemon", const_cast<char**>(arguments));
        _exit(127);
    }
    if (input_method < 0) return "the input method's program (ibus-daemon, from the package ibus) cannot start";
    // It answers once it listens and has read its engines.
    for (const QDeadlineTimer patience{60'000}; !patience.hasExpired(); usleep(10'000)) {
        if (waitpid(input_method, nullptr, WNOHANG) == input_method) {
            input_method = 0;
            return "the input method's program (ibus-daemon, from the package ibus) ended as it started";
        }
        if (QFile::exists(folder.filePath("address")) && runs("ibus", {"engine", "xkb:latam::spa"})) return {};
    }
    return "the input method's program does not take the Latin American keyboard";
}

}  // namespace

const Text& trouble() {
    return trouble_found;
}

// Every key at once, as no person types.
void press(const QStringList& keys) {
    if (!runs("xdotool", QStringList{"key", "--delay", "0"} + keys)) throw std::runtime_error{"xdotool could not type"};
}

void click(QPoint where) {
    if (!runs("xdotool", {"mousemove", "--sync", Text::number(where.x()), Text::number(where.y()), "click", "1"}))
        throw std::runtime_error{"xdotool could not click"};
}

bool has_window_titled(const Text& title, qint64 process) {
    return runs("xdotool", {"search", "--all", "--pid", Text::number(process), "--name",
                            '^' + QRegularExpression::escape(title) + '$'});
}

QStringList keys_for(const Text& text) {
    static const Text acute = "áéíóúÁÉÍÓÚ", plain = "aeiouAEIOU";
    QStringList keys;
    for (const QChar character : text) {
        if (const auto at = acute.indexOf(character); at >= 0) {
            keys << "dead_acute" << Text{plain[at]};
        } else if (character == u'ü' || character == u'Ü') {
            keys << "dead_diaeresis" << (character == u'ü' ? "u" : "U");
        } else if (character == u'ñ' || character == u'Ñ') {
            keys << (character == u'ñ' ? "ntilde" : "Ntilde");
        } else if (character == u' ') {
            keys << "space";
        } else if (character == u'\t') {
            keys << "Tab";
        } else if (character == u'\n') {
            keys << "Return";
        } else {
            keys << Text{character};
        }
    }
    return keys;
}

}  // namespace qev::display

int main(int argc, char** argv) {
    using namespace qev::display;
    qev::take_file_size_limits_as_errors();
    testing::InitGoogleMock(&argc, argv);
    const std::optional<qev::Text> display = start_server();
    if (!display) {
        trouble_found = "no X display could be started (Xvfb, from the package xvfb)";
    } else {
        qputenv("DISPLAY", display->toUtf8());
        // Before the program connects, so that its input method reads the keys by this map.
        if (!runs("setxkbmap", {"-display", *display, "latam"}))
            trouble_found = "the display has no Latin American keyboard (setxkbmap, from x11-xkb-utils, and xkb-data)";
        else if (!runs("xdotool", {"version"}))
            trouble_found = "no keys can be typed at the display (xdotool)";
    }
    qputenv("QT_QPA_PLATFORM", trouble_found.isEmpty() ? "xcb" : "offscreen");
    // The input method of a stock desktop, which composes a letter from a dead key and the letter after it.
    const bool over_its_bus = qgetenv("QEV_TEST_INPUT_METHOD") == "ibus";
    qputenv("QT_IM_MODULE", over_its_bus ? "ibus" : "compose");
    const QTemporaryDir input_method_folder;
    if (over_its_bus && trouble_found.isEmpty()) {
        if (const qev::Text why = start_input_method(input_method_folder); !why.isEmpty()) {
            std::fprintf(stderr, "%s\n", qPrintable(why));
            stop(input_method);
            stop(server);
            return EXIT_FAILURE;
        }
    }
    qev::RobotDesktop::on_the_display_clock = true;
    int failed = 0;
    {
        const QApplication application{argc, argv};
        // The toolkit takes its own, and says nothing, where it cannot reach the one asked for.
        const QPlatformInputContext* const method = QGuiApplicationPrivate::platformIntegration()->inputContext();
        if (over_its_bus && trouble_found.isEmpty() &&
            (!method || qev::Text{method->metaObject()->className()} != "QIBusPlatformInputContext")) {
            std::fprintf(stderr, "the program reaches no input method at %s\n",
                         qgetenv("IBUS_ADDRESS_FILE").constData());
            failed = EXIT_FAILURE;
        } else {
            failed = RUN_ALL_TESTS();
        }
    }
    stop(input_method);
    stop(server);
    return failed;
}
