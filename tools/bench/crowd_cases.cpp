// An office at full load: many workstations at once, each a process of its own, posting through the posting service,
// or typing entries as a clerk does in the journal's console, or posting or typing while others print reports.
#include <algorithm>
#include <atomic>
#include <iostream>
#include <map>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

#include <QByteArrayList>
#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>

#include "accounting/journal/exchange_rates.h"
#include "accounting/journal/posting.h"
#include "large_book.h"
#include "programs/accounting_reports.h"
#include "programs/journal.h"
#include "programs/journal_maintenance.h"
#include "programs/startup.h"
#include "programs/statements.h"
#include "schema/chart.h"
#include "schema/currencies.h"
#include "schema/journal.h"
#include "schema/users.h"
#include "station.h"

namespace qev::bench {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int workstations = 25;
constexpr std::chrono::seconds span{30};
// Enough for every workstation to have opened its tables first.
constexpr std::chrono::seconds warning{3};
constexpr char case_name[] = "workstations posting at once";

// When the members begin, on the clock that every process of this machine shares.
Clock::time_point start_of_crowd() {
    const QByteArray start = qgetenv("QEV_BENCH_CROWD_START");
    require(!start.isEmpty(), "A member of a crowd needs its start");
    return Clock::time_point{Clock::duration{start.toLongLong()}};
}

// Posts from the start to the end of the span, and prints how long each posting took, in seconds, one a line.
void post_through_the_span(Trial& trial) {
    const std::vector<Entry> entries = large_book::some_entries(200, static_cast<unsigned>(getpid()));
    const Clock::time_point start = start_of_crowd(), end = start + span;
    std::this_thread::sleep_until(start);
    for (std::size_t next = 0; Clock::now() < end; ++next)
        std::cout << timed([&] { add_entry(trial.ws.db, entries[next % entries.size()]); }).count() << '\n';
}

// As the journal's console does from F6 to the closing of the editor, with the clerk's own typing left out: the entry
// is numbered and its header stored, and the editor holds it; before each line the posting code is looked up, with
// its heading and the day's rate; Alt+C stores the lines, and the console drops the entry if it has none. Prints the
// time of each step, a step a line, and of each step in which the clerk was told to wait, a line "busy"; and after
// each store, a line "stored" with the moment, in seconds from the start.
void type_entries_through_the_span(Trial& trial) {
    const std::vector<Entry> entries = large_book::some_entries(200, static_cast<unsigned>(getpid()));
    auto& desktop = dynamic_cast<UnattendedDesktop&>(trial.ws.ui);
    Database& db = trial.ws.db;
    const auto step = [&](const char* name, const std::function<void()>& work) {
        const int waits = desktop.waits();
        std::cout << name << '\t' << timed(work).count() << '\n';
        if (desktop.waits() > waits) std::cout << "busy\n";
    };
    // Its own row, on which its entry in the making is noted.
    plogin(trial.ws, supervisor);
    const Clock::time_point start = start_of_crowd(), end = start + span;
    std::this_thread::sleep_until(start);
    for (std::size_t next = 0; Clock::now() < end; ++next) {
        Entry typed = entries[next % entries.size()];
        int number = 0;
        std::optional<HeldEntry> held;
        step("opening", [&] {
            pgenras(trial.ws, number);
            pgrcaas(trial.ws, number, typed.header.fecha_asie, typed.header.tipo_diari, typed.header.csucucod);
            held = hold_entry(db, number);
        });
        for (const Linast& line : typed.lines) {
            step("look-up", [&] {
                require(db.exists(imputa, line.cod_imputa), "No existe Imputacion.");
                const auto account = db.find(imputa, line.cod_imputa);
                require(account && db.find(rubros, account->cod_rubro), "No existe Rubro.");
                find_rate(db, dollar_currency, typed.header.fecha_asie);
            });
        }
        step("storing", [&] {
            Entry stored = held->entry;
            stored.lines = typed.lines;
            stored.footer = typed.footer;
            change_entry(db, stored);
        });
        std::cout << "stored\t" << std::chrono::duration<double>(Clock::now() - start).count() << '\n';
        held.reset();
        presras(trial.ws, number);
    }
}

double percentile(const std::vector<double>& sorted, double fraction) {
    return sorted[std::min(sorted.size() - 1, static_cast<std::size_t>(fraction * static_cast<double>(sorted.size())))];
}

// What the members of a crowd printed: the seconds of each step by its name, sorted, how many of the clerks' steps
// were told to wait, and how many reports.
struct Tally {
    std::map<QByteArray, std::vector<double>> times;
    int busy = 0;
    int reports_waiting = 0;
};

Tally tally(const std::vector<QByteArray>& printed_by_each) {
    Tally tallied;
    for (const QByteArray& printed : printed_by_each) {
        for (const QByteArray& line : printed.split('\n')) {
            const QByteArrayList cells = line.split('\t');
            if (cells.size() == 2) tallied.times[cells[0]].push_back(cells[1].toDouble());
            if (line == "busy") ++tallied.busy;
            if (line == "report waited") ++tallied.reports_waiting;
        }
    }
    for (auto& [name, each] : tallied.times) std::ranges::sort(each);
    return tallied;
}

void start_crowd_soon() {
    qputenv("QEV_BENCH_CROWD_START",
            QByteArray::number(static_cast<qint64>((Clock::now() + warning).time_since_epoch().count())));
}

Figures postings_of(const Trial& trial, int count) {
    start_crowd_soon();
    std::vector<double> times;
    for (const QByteArray& printed : trial.crowd(case_name, count))
        for (const QByteArray& line : printed.split('\n'))
            if (!line.isEmpty()) times.push_back(line.toDouble());
    require(!times.empty(), "Nothing was posted");
    std::ranges::sort(times);
    return {{"entries a second", static_cast<double>(times.size()) / static_cast<double>(span.count())},
            {"posting p50 (s)", percentile(times, 0.5)},
            {"posting p99 (s)", percentile(times, 0.99)},
            {"longest posting (s)", times.back()}};
}

constexpr char typing_case_name[] = "clerks typing entries";

// How fast the clerks typed, and how long each of their steps took.
Figures typing_figures(Tally& tallied) {
    auto& times = tallied.times;
    return {{"entries a second", static_cast<double>(times["storing"].size()) / static_cast<double>(span.count())},
            {"look-up p99 (s)", percentile(times["look-up"], 0.99)},
            {"longest look-up (s)", times["look-up"].back()},
            {"opening an entry p99 (s)", percentile(times["opening"], 0.99)},
            {"longest opening (s)", times["opening"].back()},
            {"storing p99 (s)", percentile(times["storing"], 0.99)},
            {"longest storing (s)", times["storing"].back()}};
}

Figures typing_of(const Trial& trial, int count) {
    start_crowd_soon();
    Tally tallied = tally(trial.crowd(typing_case_name, count));
    require(!tallied.times["storing"].empty(), "No entry was stored");
    Figures figures = typing_figures(tallied);
    figures.push_back({"busy messages", static_cast<double>(tallied.busy)});
    return figures;
}

constexpr char beside_readers_case_name[] = "workstations posting beside readers";
constexpr int readers = 4;

// Each of the first members, as many as QEV_BENCH_READERS says, prints the trial balance again and again, the others
// post; each prints how long each of its postings or reports took, a line "posting" or "report" with the seconds, and a
// line "busy" for each posting in which it was told to wait, "report waited" for each such report.
void post_or_read_through_the_span(Trial& trial) {
    const bool reads = qEnvironmentVariableIntValue("QEV_BENCH_MEMBER") < readers;
    const std::vector<Entry> entries = large_book::some_entries(200, static_cast<unsigned>(getpid()));
    auto& desktop = dynamic_cast<UnattendedDesktop&>(trial.ws.ui);
    const Clock::time_point start = start_of_crowd(), end = start + span;
    std::this_thread::sleep_until(start);
    for (std::size_t next = 0; Clock::now() < end; ++next) {
        const int waits = desktop.waits();
        if (reads) {
            std::cout << "report\t" << timed([&] {
                                           rbalance(trial.ws, large_book::first_day, large_book::last_day, 1, 999, "N",
                                                    Output::screen);
                                       }).count()
                      << '\n';
        } else {
            std::cout << "posting\t" << timed([&] { add_entry(trial.ws.db, entries[next % entries.size()]); }).count()
                      << '\n';
        }
        if (desktop.waits() > waits) std::cout << (reads ? "report waited\n" : "busy\n");
    }
}

// The longest that the log beside the file gets while `work` runs, looked at every few milliseconds.
double log_peak_megabytes(const Trial& trial, const std::function<void()>& work) {
    const QByteArray log = QFile::encodeName(trial.ws.settings.path_of("qev.sqlite-wal"));
    std::atomic<bool> done = false;
    off_t peak = 0;
    std::thread watching{[&] {
        for (; !done; std::this_thread::sleep_for(std::chrono::milliseconds{5})) {
            struct stat status {};
            if (::stat(log.constData(), &status) == 0) peak = std::max(peak, status.st_size);
        }
    }};
    work();
    done = true;
    watching.join();
    return static_cast<double>(peak) / (1024 * 1024);
}

Figures postings_beside_readers(const Trial& trial, int posting) {
    start_crowd_soon();
    Tally tallied;
    const double log_peak =
        log_peak_megabytes(trial, [&] { tallied = tally(trial.crowd(beside_readers_case_name, readers + posting)); });
    auto& [times, busy, reports_waiting] = tallied;
    require(!times["posting"].empty() && !times["report"].empty(), "Nothing was posted or read");
    return {{"entries a second", static_cast<double>(times["posting"].size()) / static_cast<double>(span.count())},
            {"posting p99 (s)", percentile(times["posting"], 0.99)},
            {"longest posting (s)", times["posting"].back()},
            {"longest report (s)", times["report"].back()},
            {"busy messages", static_cast<double>(busy)},
            {"reports that waited", static_cast<double>(reports_waiting)},
            {"log peak MB", log_peak}};
}

constexpr char typing_beside_reports_case_name[] = "clerks typing entries beside long reports";

// Each of the first members, as many as QEV_BENCH_READERS says, prints, one after the other and again, the year's
// journal book, the trial balance and the ledger of every account, each beginning with another; each prints how long
// each report took, a line "report" with the seconds, and a line "report waited" for each in which it was told to wait.
// The others type entries as above.
void type_or_report_through_the_span(Trial& trial) {
    const int member = qEnvironmentVariableIntValue("QEV_BENCH_MEMBER");
    if (member >= qEnvironmentVariableIntValue("QEV_BENCH_READERS")) return type_entries_through_the_span(trial);
    const std::function<void(Workstation&)> reports[]{
        [](Workstation& ws) {
            rdiarvar(ws, large_book::first_day, large_book::last_day, 1, 5, 1, 999, "N", Output::screen);
        },
        [](Workstation& ws) { rbalance(ws, large_book::first_day, large_book::last_day, 1, 999, "N", Output::screen); },
        [](Workstation& ws) {
            rmayor(ws, Decimal{}, Decimal::parse("9999.99").value(), large_book::first_day, large_book::last_day, "ND",
                   1, 999, Output::screen);
        },
    };
    auto& desktop = dynamic_cast<UnattendedDesktop&>(trial.ws.ui);
    const Clock::time_point start = start_of_crowd(), end = start + span;
    std::this_thread::sleep_until(start);
    for (std::size_t next = member; Clock::now() < end; ++next) {
        const int waits = desktop.waits();
        std::cout << "report\t" << timed([&] { reports[next % std::size(reports)](trial.ws); }).count() << '\n';
        if (desktop.waits() > waits) std::cout << "report waited\n";
    }
}

Figures typing_beside_reports(const Trial& trial, int reading) {
    start_crowd_soon();
    qputenv("QEV_BENCH_READERS", QByteArray::number(reading));
    Tally tallied;
    const double log_peak = log_peak_megabytes(
        trial, [&] { tallied = tally(trial.crowd(typing_beside_reports_case_name, reading + workstations)); });
    auto& [times, busy, reports_waiting] = tallied;
    require(!times["storing"].empty() && (reading == 0 || !times["report"].empty()), "Nothing was stored or read");
    // From the start, between two stores anywhere in the office, and from the last to the end.
    std::vector<double> moments = times["stored"];
    moments.insert(moments.begin(), 0);
    moments.push_back(static_cast<double>(span.count()));
    double gap = 0;
    for (std::size_t at = 1; at < moments.size(); ++at) gap = std::max(gap, moments[at] - moments[at - 1]);
    Figures figures = typing_figures(tallied);
    figures.insert(figures.end(), {{"longest gap without a store (s)", gap},
                                   {"longest report (s)", times["report"].empty() ? 0 : times["report"].back()},
                                   {"busy messages", static_cast<double>(busy)},
                                   {"reports that waited", static_cast<double>(reports_waiting)},
                                   {"log peak MB", log_peak}});
    return figures;
}

constexpr char balance_beside_a_run_case_name[] = "trial balance beside a long run that writes";

// The length of the log beside the file, in bytes; 0 on a server, which keeps none.
off_t log_length(const Trial& trial) {
    struct stat status {};
    const QByteArray log = QFile::encodeName(trial.ws.settings.path_of("qev.sqlite-wal"));
    return trial.engine == Engine::sqlite && ::stat(log.constData(), &status) == 0 ? status.st_size : 0;
}

// Member 0, where QEV_BENCH_LONG_RUN says so, renumbers every entry, a run that writes for long, and prints "run" with
// its seconds. The last prints the trial balance once the log is past 16 MB, or the run has gone on for five seconds,
// and prints "balance" with its seconds and "log MB" with the log's length when it began.
void run_or_print_a_balance(Trial& trial) {
    const bool runs = qEnvironmentVariableIntValue("QEV_BENCH_LONG_RUN") == 1;
    const int member = qEnvironmentVariableIntValue("QEV_BENCH_MEMBER");
    const Clock::time_point start = start_of_crowd();
    std::this_thread::sleep_until(start);
    if (runs && member == 0) {
        std::cout << "run\t" << timed([&] { prenast(trial.ws); }).count() << '\n';
        return;
    }
    constexpr off_t long_log = off_t{16} << 20;
    while (runs && log_length(trial) <= long_log && Clock::now() < start + std::chrono::seconds{5})
        std::this_thread::sleep_for(std::chrono::milliseconds{5});
    const double log_megabytes = static_cast<double>(log_length(trial)) / (1024 * 1024);
    std::cout << "balance\t"
              << timed([&] {
                     rbalance(trial.ws, large_book::first_day, large_book::last_day, 1, 999, "N", Output::screen);
                 }).count()
              << "\nlog MB\t" << log_megabytes << '\n';
}

Figures balance_beside_a_run(const Trial& trial, bool with_a_run) {
    start_crowd_soon();
    qputenv("QEV_BENCH_LONG_RUN", with_a_run ? "1" : "0");
    Tally tallied = tally(trial.crowd(balance_beside_a_run_case_name, with_a_run ? 2 : 1));
    auto& times = tallied.times;
    require(!times["balance"].empty() && (!with_a_run || !times["run"].empty()), "The balance or the run did not end");
    return {{"trial balance (s)", times["balance"].front()},
            {"log at the balance's start MB", times["log MB"].front()},
            {"the run (s)", with_a_run ? times["run"].front() : 0.0}};
}

constexpr char beside_a_question_case_name[] = "workstations posting beside a renumbering's question";
// The supervisor presses Esc to look again at what he asked for as soon as the run writes, which at a fraction of the
// books is over within moments; alone, the office is timed from this moment into the run, as if he had.
constexpr std::chrono::seconds escape_after{2};

// The question stands far past the bound at which the office stops waiting for it, so that an office let go only by the
// answer would show a gap without stores as long as the whole question, and no longer, to keep the bench short.
Seconds question_standing(const Trial& trial) {
    return trial.ws.db.longest_question_in_a_write + std::chrono::seconds{20};
}

// Until a while after the answer, to see the office store once the run is over.
Seconds posting_span(const Trial& trial) {
    return escape_after + question_standing(trial) + std::chrono::seconds{10};
}

// Where QEV_BENCH_SUPERVISED says so, member 0 is a supervisor who renumbers the entries, presses Esc as soon as the
// run writes, and leaves "Cancela el programa (S/N)?" standing, then answers No; it prints "question" with
// the moment of the question, and checks that it was told at the answer that nothing was stored. The others post
// from the start, and print for each entry "store" with the seconds that it took, "stored" with the moment that it
// ended and "number" with its number.
void renumber_or_post_beside_the_question(Trial& trial) {
    const Clock::time_point start = start_of_crowd();
    const auto since_start = [&](Clock::time_point moment) { return Seconds{moment - start}.count(); };
    if (qEnvironmentVariableIntValue("QEV_BENCH_SUPERVISED") == 1 &&
        qEnvironmentVariableIntValue("QEV_BENCH_MEMBER") == 0) {
        auto& desktop = dynamic_cast<UnattendedDesktop&>(trial.ws.ui);
        desktop.press_escape_when([&] { return trial.ws.db.in_transaction() && !trial.ws.ui.waiting(); });
        desktop.leave_standing("Cancela el programa (S/N)?", question_standing(trial));
        std::this_thread::sleep_until(start);
        Text told;
        try {
            prenast(trial.ws);
        } catch (const Failure& failure) {
            told = failure.message();
        }
        require(desktop.standing_since().has_value(), "The renumbering was never asked whether to cancel");
        require(told.contains("no se grabó nada"), "At the answer the renumbering said: " + told);
        std::cout << "question\t" << since_start(*desktop.standing_since()) << '\n';
        return;
    }
    const std::vector<Entry> entries = large_book::some_entries(200, static_cast<unsigned>(getpid()));
    const Clock::time_point end = start + std::chrono::duration_cast<Clock::duration>(posting_span(trial));
    std::this_thread::sleep_until(start);
    for (std::size_t next = 0; Clock::now() < end; ++next) {
        int number = 0;
        const Seconds took = timed([&] { number = add_entry(trial.ws.db, entries[next % entries.size()]); });
        std::cout << "store\t" << took.count() << "\nstored\t" << since_start(Clock::now()) << "\nnumber\t" << number
                  << '\n';
    }
}

// What a renumbering changes: each entry's numbers beside its date, its journal and its branch, and beside its
// lines. Of the entries up to `last`.
QByteArray numbering(Database& db, int last) {
    QCryptographicHash digest{QCryptographicHash::Sha256};
    const auto add = [&](const Text& cell) { digest.addData((cell + u'\t').toUtf8()); };
    db.select(
        "SELECT nro_asient, nroasan, annroas, fecha_asie, tipo_diari, csucucod FROM cabast "
        "WHERE nro_asient <= ? ORDER BY nro_asient",
        {last}, [&](const SqlRow& row) {
            for (int column : {0, 1, 2, 4, 5}) add(Text::number(row.integer(column)));
            add(date_to_iso(row.date(3)));
        });
    db.select(
        "SELECT nro_asient, COUNT(*), MAX(lnroasan), SUM(imp_mn) FROM linast WHERE nro_asient <= ? "
        "GROUP BY nro_asient ORDER BY nro_asient",
        {last}, [&](const SqlRow& row) {
            for (int column : {0, 1, 2}) add(Text::number(row.integer(column)));
            add(row.decimal(3).text());
        });
    return digest.result();
}

// Every entry that a member was told it had stored, under its own number and with its four lines.
void require_in_the_books(Database& db, int last, const std::vector<double>& numbers) {
    std::map<int, int> lines;
    db.select(
        "SELECT nro_asient, COUNT(*) FROM linast WHERE nro_asient > ? AND nro_asient IN (SELECT nro_asient FROM "
        "cabast) GROUP BY nro_asient",
        {last}, [&](const SqlRow& row) { lines[row.integer(0)] = row.integer(1); });
    require(std::ranges::adjacent_find(numbers) == numbers.end(), "Two stores were told the same number");
    for (const double number : numbers) {
        const int stored = static_cast<int>(number);
        require(lines[stored] == 4, Text{"The entry %1, stored, is not in the books whole"}.arg(stored));
    }
}

// Beside the question, or alone as from the moment it would have been asked.
Figures postings_beside_a_question(const Trial& trial, bool asked) {
    Database& db = trial.ws.db;
    int last = 0;
    db.select("SELECT MAX(nro_asient) FROM cabast", {}, [&](const SqlRow& row) { last = row.integer(0); });
    const QByteArray before = numbering(db, last);
    start_crowd_soon();
    qputenv("QEV_BENCH_SUPERVISED", asked ? "1" : "0");
    Tally tallied = tally(trial.crowd(beside_a_question_case_name, workstations + (asked ? 1 : 0)));
    auto& times = tallied.times;
    require(!times["store"].empty(), "Nothing was stored");
    require(numbering(db, last) == before, "The renumbering was not undone whole");
    require_in_the_books(db, last, times["number"]);
    const double question = asked ? times["question"].front() : Seconds{escape_after}.count();
    const auto next = std::ranges::upper_bound(times["stored"], question);
    require(next != times["stored"].end(), "Nothing was stored after the question");
    return {{"question to the office's next store (s)", *next - question},
            {"longest store (s)", times["store"].back()},
            {"stores a second", static_cast<double>(times["store"].size()) / posting_span(trial).count()}};
}

constexpr char beside_a_holder_case_name[] = "workstations posting beside a holder of the turn";
// Into the span, member 0 takes the writers' turn and holds it, as a workstation stopped in its turn would, though not
// for as long as a server lets a write stand idle.
constexpr std::chrono::seconds hold_from{3}, holding{12};

// The number of the program's sessions on the server, and nothing on one machine.
int sessions_of_the_program(Database& db, Engine engine) {
    int sessions = 0;
    if (engine == Engine::postgresql)
        db.select(
            "SELECT count(*) FROM pg_stat_activity WHERE datname = current_database() AND "
            "starts_with(application_name, 'qev')",
            {}, [&](const SqlRow& row) { sessions = row.integer(0); });
    return sessions;
}

// Where QEV_BENCH_HELD says so, member 0 holds the turn from `hold_from` for `holding`, and prints in the middle of it
// "sessions" with the program's sessions on the server. The others post through the span, and print for each entry
// "store" with the seconds that it took and "number" with its number, and "told holder" for each wait that named
// member 0, "told itself" for each that named the member itself.
void post_or_hold_the_turn(Trial& trial) {
    const Clock::time_point start = start_of_crowd(), end = start + span;
    Database& db = trial.ws.db;
    // As a workstation is named once its user logs in, so that those who wait for it are told its name.
    db.set_workstation(trial.ws.name);
    if (qEnvironmentVariableIntValue("QEV_BENCH_HELD") == 1 && qEnvironmentVariableIntValue("QEV_BENCH_MEMBER") == 0) {
        std::this_thread::sleep_until(start + hold_from);
        db.transaction([&] {
            std::this_thread::sleep_for(holding / 2);
            std::cout << "sessions\t" << sessions_of_the_program(db, trial.engine) << '\n';
            std::this_thread::sleep_for(holding / 2);
        });
        return;
    }
    auto& desktop = dynamic_cast<UnattendedDesktop&>(trial.ws.ui);
    const std::vector<Entry> entries = large_book::some_entries(200, static_cast<unsigned>(getpid()));
    std::size_t heard = 0;
    std::this_thread::sleep_until(start);
    for (std::size_t next = 0; Clock::now() < end; ++next) {
        int number = 0;
        const Seconds took = timed([&] { number = add_entry(db, entries[next % entries.size()]); });
        std::cout << "store\t" << took.count() << "\nnumber\t" << number << '\n';
        for (; heard < desktop.messages().size(); ++heard) {
            const Text& told = desktop.messages()[heard];
            const Text named = told.section("Espera al puesto ", 1);
            if (named == trial.ws.name + '.') std::cout << "told itself\n";
            if (named == "BENCH0.") std::cout << "told holder\n";
        }
    }
}

// Warnings and errors in the server's log, from `from` on.
int complaints_in_the_servers_log(qint64 from) {
    QFile log{qEnvironmentVariable("QEV_SERVER_LOG")};
    if (!log.open(QFile::ReadOnly) || !log.seek(from)) return 0;
    int complaints = 0;
    for (QByteArray line; !(line = log.readLine()).isEmpty();)
        complaints += line.contains("WARNING:") || line.contains("ERROR:") || line.contains("FATAL:") ? 1 : 0;
    return complaints;
}

Figures postings_beside_a_holder(const Trial& trial, bool held) {
    Database& db = trial.ws.db;
    int last = 0;
    db.select("SELECT MAX(nro_asient) FROM cabast", {}, [&](const SqlRow& row) { last = row.integer(0); });
    const qint64 logged = QFileInfo{qEnvironmentVariable("QEV_SERVER_LOG")}.size();
    start_crowd_soon();
    qputenv("QEV_BENCH_HELD", held ? "1" : "0");
    const std::vector<QByteArray> printed = trial.crowd(beside_a_holder_case_name, held ? workstations + 1 : 1);
    Tally tallied = tally(printed);
    auto& times = tallied.times;
    require(!times["store"].empty(), "Nothing was stored");
    require(!held || !times["sessions"].empty(), "The holder did not count the sessions");
    require_in_the_books(db, last, times["number"]);
    int holder = 0, itself = 0;
    for (const QByteArray& each : printed) {
        holder += static_cast<int>(each.count("told holder\n"));
        itself += static_cast<int>(each.count("told itself\n"));
    }
    require(itself == 0, Text{"%1 waits named the workstation that waited"}.arg(itself));
    return {{"entries a second", static_cast<double>(times["store"].size()) / static_cast<double>(span.count())},
            {"longest store (s)", times["store"].back()},
            {"sessions on the server", held ? times["sessions"].front() : 0.0},
            {"waits told the holder", static_cast<double>(holder)},
            {"warnings in the server's log", static_cast<double>(complaints_in_the_servers_log(logged))}};
}

const Cases cases{{
    {
        .name = balance_beside_a_run_case_name,
        .writes = true,
        .figures = [](Trial& trial) { return balance_beside_a_run(trial, true); },
        .alone = [](Trial& trial) { return balance_beside_a_run(trial, false); },
        .member = run_or_print_a_balance,
    },
    {
        .name = case_name,
        .writes = true,
        .figures = [](Trial& trial) { return postings_of(trial, workstations); },
        .alone = [](Trial& trial) { return postings_of(trial, 1); },
        .member = post_through_the_span,
    },
    {
        .name = typing_case_name,
        .writes = true,
        .figures = [](Trial& trial) { return typing_of(trial, workstations); },
        .alone = [](Trial& trial) { return typing_of(trial, 1); },
        .member = type_entries_through_the_span,
    },
    {
        .name = beside_readers_case_name,
        .writes = true,
        .figures = [](Trial& trial) { return postings_beside_readers(trial, workstations); },
        .alone = [](Trial& trial) { return postings_beside_readers(trial, 1); },
        .member = post_or_read_through_the_span,
    },
    {
        .name = typing_beside_reports_case_name,
        .writes = true,
        .figures = [](Trial& trial) { return typing_beside_reports(trial, readers); },
        .alone = [](Trial& trial) { return typing_beside_reports(trial, 0); },
        .member = type_or_report_through_the_span,
    },
    {
        .name = beside_a_question_case_name,
        .writes = true,
        .figures = [](Trial& trial) { return postings_beside_a_question(trial, true); },
        .alone = [](Trial& trial) { return postings_beside_a_question(trial, false); },
        .member = renumber_or_post_beside_the_question,
    },
    {
        .name = beside_a_holder_case_name,
        .writes = true,
        .figures = [](Trial& trial) { return postings_beside_a_holder(trial, true); },
        .alone = [](Trial& trial) { return postings_beside_a_holder(trial, false); },
        .member = post_or_hold_the_turn,
    },
}};

}  // namespace
}  // namespace qev::bench
