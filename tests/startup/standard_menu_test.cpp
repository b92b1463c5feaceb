// The standard menu, held against the registry.
#include <set>

#include <QDirIterator>
#include <QRegularExpression>

#include "startup/menu_options.h"
#include "support/test_station.h"

namespace qev {
namespace {

// Our own screens that nothing opens, and why.
const std::map<Text, const char*> left_off{
    {"taudito", "it would let the audit trail be rewritten"},
    {"tiasien", "it deletes lines without touching totals or balances"},
    {"wveracfi", "it is empty"},
};

// The words of the code, but for each program's own name and the files that only declare and bind.
std::set<Text> names_used_by_programs() {
    const QDir sources{QFileInfo{resource_file("")}.canonicalFilePath() + "/../src"};
    // Quoted texts are matched along with comments, so that a // inside quotes does not start a
    // comment. A program named only in a comment or a text does not count as used.
    const QRegularExpression comments_and_texts{R"(//.*|"(\\.|[^"\\\n])*")"};
    std::set<Text> used;
    for (QDirIterator files{sources.path(), {"*.cpp"}, QDir::Files, QDirIterator::Subdirectories}; files.hasNext();) {
        QFile file{files.next()};
        if (sources.relativeFilePath(file.fileName()).startsWith("app/") || !file.open(QFile::ReadOnly)) continue;
        const Text code = Text::fromUtf8(file.readAll()).remove(comments_and_texts);
        for (const Text& word : code.split(QRegularExpression{"\\W+"})) {
            // A file's own name and the programs it defines are not uses; otherwise a screen would
            // count as reached through its own source.
            if (word != files.fileInfo().baseName() && !code.contains("void " + word + "(Workstation"))
                used.insert(word);
        }
    }
    return used;
}

TEST(StandardMenu, RunsOnlyInstalledProgramsAndReachesEveryScreenOfOurs) {
    TestStation here;
    set_up(here.ws);
    // A screen may be opened by another program instead of a menu, so the names in the code count
    // from the start.
    std::set<Text> reached = names_used_by_programs();
    // The main menu starts as opened, since it is the root and needs no option leading to it.
    std::set<int> menus, opened{main_menu};
    for (const Opcion& option : here.db.walk(opcion)) {
        const OptionKind kind = option_kind(option.menuoptprg);
        SCOPED_TRACE(option.menuoptnom.toStdString());
        EXPECT_TRUE(option.menucod != main_menu || kind == OptionKind::menu);
        if (kind == OptionKind::program) {
            EXPECT_NO_THROW(require_installed(here.ws, option.menuoptprg));
        }
        if (opens_menu(option.menuoptprg)) opened.insert(child_menu(option.menuoptprg));
        menus.insert(option.menucod);
        reached.insert(option.menuoptprg);
    }
    // Fails both ways: on a menu with options that nothing opens, and on an option that opens a
    // menu with none.
    EXPECT_EQ(menus, opened);

    for (const Registry::Entry& program : here.programs.entries()) {
        const bool is_screen = program.kind == ProgramKind::form || program.kind == ProgramKind::panel;
        if (program.origin != Registry::Origin::own || !is_screen) continue;
        // The two must differ: a screen is either reached or in left_off. One that is neither was
        // forgotten, and one that is both has a reason that no longer holds.
        EXPECT_NE(reached.contains(program.name), left_off.contains(program.name)) << program.name;
    }
}

}  // namespace
}  // namespace qev
