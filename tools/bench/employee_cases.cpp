// The employee console over the payroll book's staff: its first screenful, and a search of a name that nobody has.
#include <QTimer>

#include "bench.h"
#include "platform/screens/list_panel.h"
#include "platform/screens/view.h"
#include "programs/employees.h"

namespace qev::bench {
namespace {

// The zero timer is queued before the console opens and fires when an event loop first turns, so
// its body finds the list on the screen. It writes to the locals by reference. Only the search is
// returned as the time: that of the launch is dropped.
Seconds search_of_nobody(Trial& trial) {
    Seconds search{};
    bool empty = false;
    QTimer::singleShot(0, [&] {
        auto* const list = dynamic_cast<ListFrame*>(active_screen(trial.ws.ui.desktop()));
        // A screen of another kind leaves `empty` false, so the requirement below fails instead of
        // reporting a time of zero.
        if (!list) return;
        search = timed([&] {
            list->event([&] {
                for (const auto& control : list->controls()) {
                    // The cast is unchecked, so this label must belong to a Field.
                    if (control->look.label == "Nombre ::") static_cast<Field&>(*control).set(Text{"XQZ"});
                }
                list->perform(list->action(command::reload));
            });
        });
        empty = list->is_empty();
    });
    trial.first_screenful([&] { zorudud(trial.ws); });
    require(empty, "Someone was found");
    return search;
}

const Cases cases{
    {.name = "employee console",
     .book = Book::payroll,
     .also_at_a_tenth = true,
     .run = [](Trial& trial) { return trial.first_screenful([&] { zorudud(trial.ws); }); }},
    {.name = "employee search",
     .book = Book::payroll,
     .also_at_a_tenth = true,
     .run = search_of_nobody,
     .floor =
         [](Trial& trial) {
             // Reads the names of the whole staff, with no condition.
             return trial.plain_sql("SELECT prinom_per, segnom_per, priape_per, segape_per FROM person;");
         }},
};

}  // namespace
}  // namespace qev::bench
