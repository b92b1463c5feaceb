// qev-bench: runs the cases and prints their table. It starts itself again, with --step, for each thing that it times.
#include <algorithm>
#include <iostream>
#include <map>

#include <QApplication>
#include <QCommandLineParser>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>

#include "large_book.h"
#include "payroll_book.h"
#include "station.h"
#include "workplace.h"

namespace qev::bench {
namespace {

// The keys are what --engine accepts, and also what a child process is given.
const std::map<Text, Engine> engines{{"sqlite", Engine::sqlite}, {"postgresql", Engine::postgresql}};

// The name does two jobs: it stands in messages, and it is the argument by which a child is told
// which book to build. Two books therefore cannot share one.
struct BookKind {
    Text name;
    Text word;  // that chooses all of its cases
    void (*build)(Trial&);
    double largest_scale;
    const char* why_no_larger;
};

const std::map<Book, BookKind> books{
    {Book::accounting,
     {"the large book", "accounting", large_book::build, large_book::largest_scale,
      "entry numbers have six digits, and four times the book would need a million of them"}},
    {Book::payroll,
     {"the payroll book", "payroll", payroll_book::build, payroll_book::largest_scale,
      "employee codes have six digits, and fifty times the staff would need a million of them"}},
};

// The way back from the name that `original` passes to its child. An unknown name is refused.
Book book_named(const Text& name) {
    const auto found = std::ranges::find_if(books, [&](const auto& each) { return each.second.name == name; });
    require(found != books.end(), "No book is named " + name);
    return found->first;
}

struct Measure {
    double seconds = 0;
    double peak_megabytes = 0;
};

// The kernel gives the high-water mark of this process's resident memory in kB, so 204800 becomes
// 200. It covers the process since it started, set-up included, which is one reason for a process
// per measurement.
double peak_megabytes() {
    QFile status{"/proc/self/status"};
    if (!status.open(QFile::ReadOnly)) refuse(status.errorString());
    return QRegularExpression{R"(VmHWM:\s*(\d+))"}.match(status.readAll()).captured(1).toDouble() / 1024;
}

// Wants the whole name, unlike `cases_matching`, because the parent passes on the exact one.
const Case& case_named(const Text& name) {
    const auto found = std::ranges::find_if(Cases::all(), [&](const Case& each) { return name == each.name; });
    require(found != Cases::all().end(), "No case is named " + name);
    return *found;
}

// In the child process.
void perform(const Text& step, const Text& case_name, Engine engine, double scale) {
    Station station{engine};
    Trial trial{station.ws, engine, scale};
    // Prints nothing, as this step has no time to report.
    if (step == "member") return case_named(case_name).member(trial);
    if (step == "figures" || step == "alone") {
        const Case& each = case_named(case_name);
        // One line for each figure, with a tab between name and value. `figure_rows` splits on
        // both, so a name can hold neither a tab nor a line break.
        for (const Figure& figure : (step == "figures" ? each.figures : each.alone)(trial))
            std::cout << figure.name.toStdString() << '\t' << figure.value << '\n';
        return;
    }
    Seconds time{};
    if (step == "run") {
        time = case_named(case_name).run(trial);
    } else if (step == "floor") {
        time = case_named(case_name).floor(trial);
    } else if (step == "peer") {
        time = case_named(case_name).peer(trial);
    } else {
        // What is not named above ends here. For a book, `case_name` holds the name of the book.
        step == "book" ? books.at(book_named(case_name)).build(trial) : case_named(case_name).prepare(trial);
        // Gives the planner statistics on the rows just stored, so that later steps are not
        // planned blind. PostgreSQL refuses VACUUM inside a transaction, so none may be open here.
        trial.plain_sql(engine == Engine::sqlite ? "ANALYZE" : "VACUUM (FREEZE, ANALYZE)");
    }
    // Two numbers with a space between, as `spawn` reads them. After a book or a preparation the
    // time is zero, and the parent ignores it.
    std::cout << time.count() << ' ' << peak_megabytes();
}

// A book at one size on one engine, built when a case first needs it.
class BuiltBook {
public:
    // Builds nothing yet, so a book that no chosen case needs costs nothing.
    BuiltBook(Book book, Text engine, double scale) : book_{book}, engine_{std::move(engine)}, scale_{scale} {}

    // Answers whether the case ran to its end. Its rows are printed either way.
    bool print_row(const Case& each, const Text& suffix = {}) {
        std::vector<QStringList> rows;
        try {
            if (each.figures) {
                rows = figure_rows(each, suffix);
            } else {
                rows = {QStringList{each.name + suffix, engine_} << figures(each)};
            }
        } catch (const Failure& failure) {
            std::cerr << failure.what() << '\n';
            // The last cell is what the return below tests, so this word must stay last. One
            // failed case does not stop the others.
            rows = {{each.name + suffix, engine_, "failed"}};
        }
        // endl flushes, so each row shows while later cases are still running.
        for (const QStringList& row : rows) std::cout << row.join(u'\t').toStdString() << std::endl;
        return rows.back().back() != "failed";
    }

private:
    // Each on a fresh copy of the book.
    std::vector<QStringList> figure_rows(const Case& each, const Text& suffix) {
        // The temporary workplace lives until the child has ended, and each of the two steps gets
        // a new one.
        const auto measure = [&](const char* step) {
            Figures figures;
            const QByteArray printed = spawn_for_output(step, each.name, Workplace{engines.at(engine_), &original()});
            for (const QByteArray& line : printed.split('\n')) {
                const QByteArrayList cells = line.split('\t');
                // Skips what is not a name and a value, such as the empty piece after the last
                // line break.
                if (cells.size() == 2) figures.push_back({QString::fromUtf8(cells[0]), cells[1].toDouble()});
            }
            return figures;
        };
        const Figures own = measure("figures"), alone = measure("alone");
        // Figures are paired by position below, so both steps must give as many, in the same
        // order.
        require(own.size() == alone.size(), "The figures of " + Text{each.name} + " do not match");
        std::vector<QStringList> rows;
        for (std::size_t at = 0; at < own.size(); ++at) {
            // A count that is none alone, such as the times a workstation was told to wait, has no ratio.
            rows.push_back({each.name + suffix + ": " + own[at].name, engine_, Text::number(own[at].value, 'f', 4), "-",
                            "alone", Text::number(alone[at].value, 'f', 4),
                            alone[at].value == 0 ? Text{"-"} : Text::number(own[at].value / alone[at].value, 'f', 2)});
        }
        return rows;
    }

    // The cells after the name and the engine: seconds, peak, what it is compared with, that one's
    // seconds, and the ratio. A run of 0.6 seconds beside a floor of 0.2 gives 3.00.
    QStringList figures(const Case& each) {
        std::optional<Workplace> prepared;
        // The preparation is done once, on a copy, so the book stays as built for other cases. The
        // optional keeps that copy alive until both measurements are made.
        if (each.prepare) spawn("prepare", each.name, prepared.emplace(engines.at(engine_), &original()));
        const Workplace& place = prepared ? *prepared : original();
        const auto measure = [&](const char* step) {
            if (!each.writes) return spawn(step, each.name, place);
            // A case that writes gets a further copy for each step. Otherwise its floor would
            // start from the rows that its run had already changed.
            return spawn(step, each.name, Workplace{engines.at(engine_), &place});
        };
        const Measure own = measure("run");
        QStringList cells{Text::number(own.seconds, 'f', 4), Text::number(own.peak_megabytes, 'f', 0)};
        // Dashes fill the columns, so that the row is as wide as the others.
        if (!each.floor && !each.peer)
            return cells << "-"
                         << "-"
                         << "-";
        // The floor goes first where a case has both.
        const double other = measure(each.floor ? "floor" : "peer").seconds;
        return cells << (each.floor ? "floor" : "peer") << Text::number(other, 'f', 4)
                     << Text::number(own.seconds / other, 'f', 2);
    }

    // Kept only after the child has succeeded. If the build fails, `original_` stays null and the
    // next case tries again.
    const Workplace& original() {
        if (!original_) {
            auto built = std::make_unique<Workplace>(engines.at(engine_));
            spawn("book", books.at(book_).name, *built);
            original_ = std::move(built);
        }
        return *original_;
    }

    Measure spawn(const Text& step, const Text& case_name, const Workplace& place) const {
        const QByteArrayList figures = spawn_for_output(step, case_name, place).split(' ');
        return {figures.value(0).toDouble(), figures.value(1).toDouble()};
    }

    QByteArray spawn_for_output(const Text& step, const Text& case_name, const Workplace& place) const {
        QProcess child;
        // This is how the child learns which workplace is meant, for no argument names it. The
        // program's own path is absolute, so it still starts from there.
        child.setWorkingDirectory(place.path());
        child.start(QCoreApplication::applicationFilePath(),
                    {"--step", step, "--engine", engine_, "--scale", Text::number(scale_), case_name});
        // Waits without limit, where the default would give up after 30 seconds. A child that did
        // not start, crashed or returned an error is refused with what it wrote to its error
        // output.
        if (!child.waitForFinished(-1) || child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0)
            refuse(case_name + " (" + step + "): " + child.readAllStandardError().trimmed());
        return child.readAllStandardOutput();
    }

    Book book_;
    Text engine_;
    double scale_;
    // Null until a case needs the book. It also makes the class one that can be moved but not
    // copied.
    std::unique_ptr<Workplace> original_;
};

std::vector<Case> cases_matching(const QStringList& names) {
    std::vector<Case> cases = Cases::all();
    std::erase_if(cases, [&](const Case& each) {
        // With no names all cases stay. Otherwise one match is enough: part of a case's name, or
        // exactly the word of its book.
        return !names.isEmpty() && std::ranges::none_of(names, [&](const Text& name) {
            return Text{each.name}.contains(name) || name == books.at(each.book).word;
        });
    });
    require(!cases.empty(), "No case has such a name");
    return cases;
}

bool print_table(const std::vector<Case>& cases, const QStringList& engine_names, double scale) {
    std::cout << "case\tengine\tseconds\tpeak MB\tbeside\tits seconds\tratio" << std::endl;
    bool all_ran = true;
    for (const Text& engine : engine_names) {
        // Made anew for each engine, so the books of one are let go before those of the next are
        // built.
        std::map<Book, BuiltBook> whole, tenth;
        for (const auto& [book, kind] : books) {
            whole.emplace(book, BuiltBook{book, engine, scale});
            tenth.emplace(book, BuiltBook{book, engine, scale / 10});
        }
        for (const Case& each : cases) {
            // Unlike &&, this still runs the case after an earlier one has failed.
            all_ran &= whole.at(each.book).print_row(each);
            if (each.also_at_a_tenth) all_ran &= tenth.at(each.book).print_row(each, " (a tenth)");
        }
    }
    return all_ran;
}

bool run(const QApplication& application) {
    QCommandLineParser line;
    QCommandLineOption step{"step", "", "step"};
    step.setFlags(QCommandLineOption::HiddenFromHelp);
    line.addHelpOption();
    line.addOptions({{"scale", "The size of the books; 1 is 250,000 entries and 20,000 employees.", "fraction", "1"},
                     {"engine", "Only sqlite, or only postgresql.", "engine"},
                     step});
    line.addPositionalArgument(
        "name", "Only the cases whose names contain one of these; \"accounting\" or \"payroll\" for a book's.",
        "[name...]");
    // Ends the process by itself for --help or an unknown option.
    line.process(application);

    // Text that is not a number reads as 0, which the next line refuses.
    const double scale = line.value("scale").toDouble();
    require(scale > 0, "The scale must be a positive number");
    const QStringList chosen = line.isSet("engine") ? line.values("engine") : QStringList{"sqlite", "postgresql"};
    for (const Text& engine : chosen) require(engines.contains(engine), "No engine is named " + engine);

    if (!line.isSet(step)) {
        const std::vector<Case> cases = cases_matching(line.positionalArguments());
        // Checked now rather than once a book is half built.
        for (const Case& each : cases) {
            const BookKind& kind = books.at(each.book);
            require(scale <= kind.largest_scale, Text{"The scale can be at most %1 for %2: %3"}.arg(
                                                     Text::number(kind.largest_scale), kind.name, kind.why_no_larger));
        }
        return print_table(cases, chosen, scale);
    }
    // The child's end of `spawn_for_output`, which passes one engine and one name.
    perform(line.value(step), line.positionalArguments().value(0), engines.at(chosen.front()), scale);
    return true;
}

}  // namespace
}  // namespace qev::bench

int main(int argc, char** argv) {
    // Has to be set before the application is made, which picks its platform then. No display is
    // needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QApplication application{argc, argv};
    try {
        // Any failed row makes the whole run fail. In a child, the message and the status set
        // below are what `spawn_for_output` checks and reports.
        return qev::bench::run(application) ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& failure) {
        std::cerr << failure.what() << '\n';
        return EXIT_FAILURE;
    }
}
