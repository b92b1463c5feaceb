// The benchmark's cases. Each area has a file of them, which enrols itself:
//
//   const Cases cases{{
//       .name = "trial balance",
//       .run = [](Trial& trial) { return timed([&] { rbalance(trial.ws, ...); }); },
//       .floor = [](Trial& trial) { return trial.plain_sql("SELECT ... FROM cosame GROUP BY cod_imputa;"); },
//   }};
//
// `run` and `floor` (or `peer`) each get a process of their own, so that the peak of memory is the case's alone.
#pragma once

#include <chrono>
#include <functional>
#include <vector>

#include <QByteArray>

#include "platform/core/workstation.h"
#include "platform/tables/database.h"

namespace qev::bench {

using Seconds = std::chrono::duration<double>;

enum class Engine { sqlite, postgresql };

// The accounting book has a year of entries; the payroll book a large staff with its cards, absences and marks.
enum class Book { accounting, payroll };

Seconds timed(const std::function<void()>& work);

// A workstation with a real desktop, off the screen, and the supervisor logged in. Its current folder is a scratch
// one. Any message box fails the case, and printouts go nowhere.
class Trial {
public:
    Workstation& ws;
    Engine engine;
    double scale;  // 1 for the whole size

    int scaled(int count) const;

    // From now until the screen that `open` runs has been painted and waits for the user. It is then closed.
    Seconds first_screenful(const std::function<void()>& open) const;

    // The longest that `work` goes without looking for Esc.
    Seconds longest_deafness(const std::function<void()>& work) const;
    // From the start of a report on the workstation's own printer, which previews on the screen, until its preview
    // shows the first page.
    Seconds to_the_preview(const std::function<void(Workstation&)>& report) const;

    // Runs the case's `member` in `count` processes at once, on the tables of this one, and answers what each printed.
    // Each is told its place among them, from 0, in QEV_BENCH_MEMBER.
    std::vector<QByteArray> crowd(const char* case_name, int count) const;

    // Runs statements through sqlite3 or psql, which write any rows as CSV to nowhere. The time that the shell takes
    // to start is not counted.
    Seconds plain_sql(const Text& statements) const;
    // How plain SQL writes a number for a field with two decimals, and a date.
    Text literal(Decimal number) const;
    static Text literal(Date day) { return u'\'' + date_to_iso(day) + u'\''; }
    // How each engine stores a date left empty.
    Text empty_date() const { return engine == Engine::sqlite ? "''" : "'-infinity'"; }
};

// A figure that is not the time of one run, such as the entries that a crowd posts in a second. Its name says its unit.
struct Figure {
    Text name;
    double value;
};
using Figures = std::vector<Figure>;

struct Case {
    const char* name;
    Book book = Book::accounting;
    // A case that writes or prepares gets fresh copies of its book; the others share one.
    bool writes = false;
    // To show how the cost grows.
    bool also_at_a_tenth = false;
    // Adds what the book lacks, in a process apart.
    std::function<void(Trial&)> prepare;
    std::function<Seconds(Trial&)> run;
    // Optional, one or the other: the least that the same work can cost, which is the plain SQL that fetches or
    // writes exactly what the run does; or another program that does like work in a way of its own.
    std::function<Seconds(Trial&)> floor;
    std::function<Seconds(Trial&)> peer;

    // In place of `run`: figures, each on a row of its own beside the same figure of `alone`.
    std::function<Figures(Trial&)> figures, alone;
    // For a case of several workstations at once, what each does in a process of its own, which `Trial::crowd`
    // starts. What it prints to its standard output comes back to the case.
    std::function<void(Trial&)> member;
};

struct Cases {
    Cases(std::initializer_list<Case> cases);
    explicit Cases(const std::vector<Case>& cases);

    static const std::vector<Case>& all();
};

}  // namespace qev::bench
