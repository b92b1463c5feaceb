// Lists over large tables, from their launch until they show a screenful of the middle of the year.
#include <QCoreApplication>
#include <QTimer>

#include "large_book.h"
#include "platform/screens/list_panel.h"
#include "platform/screens/view.h"
#include "programs/journal.h"
#include "programs/users.h"
#include "schema/users.h"

namespace qev::bench {
namespace {

constexpr int audit_rows = 1'000'000;

// These lists open empty, so this does what their user would: a date, and F5.
void list_from(ListFrame& list, Date day) {
    list.event([&] {
        for (const auto& control : list.controls()) {
            // The cast is unchecked, so this label must belong to a Field.
            if (control->look.label == "Fecha >=") static_cast<Field&>(*control).set(day);
        }
        list.perform(list.action(command::reload));
    });
    // Lets events that the reload left pending run before the caller counts the rows.
    QCoreApplication::processEvents();
}

Seconds first_screenful(Trial& trial, const Program<void()>& program) {
    bool filled = false;
    // Queued before the program starts, so that it runs once the list is up. If it finds no list,
    // `filled` stays false and the case fails.
    QTimer::singleShot(0, [&] {
        auto* const list = dynamic_cast<ListFrame*>(active_screen(trial.ws.ui.desktop()));
        if (!list) return;
        // Six months after the first day is 1 July.
        list_from(*list, add_months(large_book::first_day, 6));
        filled = list->grid().row_count() >= list->grid().screenful;
    });
    const Seconds time = trial.first_screenful([&] { program(trial.ws); });
    require(filled, "The list did not show a screenful");
    return time;
}

void fill_audit_trail(Trial& trial) {
    // At full scale 1,000,000 / 365 + 1 is 2,740 a day, or 1,000,100 in the year. The added one
    // keeps every day from being empty at a small scale.
    const int each_day = trial.scaled(audit_rows) / 365 + 1;
    for (Date day = large_book::first_day; day <= large_book::last_day; day = day + 1) {
        std::vector<Audito> events;
        for (int second = 0; second < each_day; ++second) {
            // One event a second from midnight, so times differ within a day: the last of 2,740 is
            // at 00:45:39.
            const Text time = Moment{day, std::chrono::seconds{second}}.time_text() + ":000";
            events.push_back({day, time, supervisor, trial.ws.name, "Libro Diario"});
        }
        trial.ws.db.insert_all(audito, events);
    }
}

const Cases cases{
    {.name = "accounting console", .run = [](Trial& trial) { return first_screenful(trial, wtrabasi); }},
    {.name = "audit browser",
     .prepare = fill_audit_trail,
     .run = [](Trial& trial) { return first_screenful(trial, waudgral); }},
};

}  // namespace
}  // namespace qev::bench
