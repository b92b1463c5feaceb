// Lets the monkey loose on every program of the standard menu, each time on a fresh copy of the sample company.
//
// QEV_MONKEY_SEED and QEV_MONKEY_STEPS choose the run; QEV_MONKEY_PROGRAM narrows it to one program, whose steps are
// the same as in the whole run. The steps are printed after a failure, and always with QEV_MONKEY_VERBOSE.
#include "monkey/monkey.h"

#include <csignal>
#include <set>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>

#include "schema/premises.h"
#include "startup/menu_options.h"

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/common_interface_defs.h>
#endif

namespace qev {
namespace {

std::string diary;

void print_diary() {
    [[maybe_unused]] const auto written = write(STDERR_FILENO, diary.data(), diary.size());
}

// The monkey sets the alarm anew at each step, so that a hang ends as a crash does.
void print_diary_at_death() {
    std::signal(SIGALRM, [](int) { std::abort(); });
#ifdef __SANITIZE_ADDRESS__
    __sanitizer_set_death_callback(print_diary);
#else
    for (const int fatal : {SIGSEGV, SIGABRT, SIGFPE, SIGBUS}) {
        std::signal(fatal, [](int) {
            print_diary();
            _exit(EXIT_FAILURE);
        });
    }
#endif
}

int setting(const char* name, int usual) {
    return qEnvironmentVariableIsSet(name) ? qEnvironmentVariableIntValue(name) : usual;
}

std::set<Text> programs_to_visit(Database& db) {
    if (qEnvironmentVariableIsSet("QEV_MONKEY_PROGRAM")) return {qEnvironmentVariable("QEV_MONKEY_PROGRAM")};
    std::set<Text> programs{"wvqev"};  // the console itself
    for (const Opcion& option : db.walk(opcion)) {
        if (option_kind(option.menuoptprg) == OptionKind::program) programs.insert(option.menuoptprg);
    }
    return programs;
}

void visit(const TestFolder& sample, const Vocabulary& vocabulary, const Text& program, int seed, int steps) {
    const std::string name = program.toStdString();
    std::vector<int> entropy{name.begin(), name.end()};
    entropy.push_back(seed);
    std::seed_seq sequence(entropy.begin(), entropy.end());
    diary = Text{"QEV_MONKEY_SEED=%1 QEV_MONKEY_STEPS=%2 QEV_MONKEY_PROGRAM=%3\n"}
                .arg(seed)
                .arg(steps)
                .arg(program)
                .toStdString();

    TestFolder folder{sample};
    const auto come_back = qScopeGuard([before = QDir::currentPath()] { QDir::setCurrent(before); });
    QDir::setCurrent(folder.path());
    Monkey monkey{folder, vocabulary, Dice{sequence}, diary};
    try {
        monkey.visit(program, steps);
        if (qEnvironmentVariableIsSet("QEV_MONKEY_VERBOSE")) print_diary();
    } catch (const std::exception& breach) {
        ADD_FAILURE() << diary << "BREACH in " << name << ", seed " << seed << ": " << breach.what();
    }
}

// What the rival guards must stay as it was: a row added without its lock is a breach too.
TEST(Rival, SeesARowThatWasAddedChangedOrDeletedWithoutItsLock) {
    TestFolder folder;
    TestStation careless{folder, "OTRO"};
    careless.db.insert(sector, {5, "VENTAS"});
    const std::function<void()> breaches[] = {
        [&] {
            careless.db.insert(sector, {6, "COMPRAS"});
        },
        [&] { careless.db.execute("UPDATE sector SET des_sector = 'OTRO'"); },
        [&] { careless.db.remove(sector, 5); },
    };
    for (const auto& breach : breaches) {
        Rival rival{folder};
        rival.take_free_tables();
        EXPECT_NO_THROW(rival.check_held_rows_are_intact());
        breach();
        EXPECT_THROW(rival.check_held_rows_are_intact(), std::runtime_error);
        rival.let_go();
    }
}

// The shell of the maintenance menu waits for the desktop's terminal: here one that ends at once, on any machine.
void put_a_quick_terminal_on_the_path(const QDir& folder) {
    const Text terminal = folder.filePath("x-terminal-emulator");
    QFile script{terminal};
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    script.write("#!/bin/sh\nexit 0\n");
    script.close();
    script.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    qputenv("PATH", (folder.path() + ':' + qEnvironmentVariable("PATH")).toUtf8());
}

TEST(Monkey, BreaksNoScreenOfTheStandardMenu) {
    print_diary_at_death();
    const QTemporaryDir tools;
    put_a_quick_terminal_on_the_path(QDir{tools.path()});
    TestFolder sample;
    std::optional<TestStation> maker{std::in_place, sample};
    set_up(maker->ws);
    ASSERT_TRUE(load_sample(maker->ws));
    const Vocabulary vocabulary{maker->db};
    const std::set<Text> programs = programs_to_visit(maker->db);
    maker.reset();

    for (const Text& program : programs)
        visit(sample, vocabulary, program, setting("QEV_MONKEY_SEED", 1), setting("QEV_MONKEY_STEPS", 25));
    diary.clear();
}

}  // namespace
}  // namespace qev

// Qt's calendar leaks a few bytes when it is destroyed with a date half typed into it.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libQt6Widgets";
}
