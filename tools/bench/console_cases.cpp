// The accounting console, from its launch until it shows a screenful of the middle of the year.
#include <QCoreApplication>
#include <QTimer>

#include "large_book.h"
#include "platform/screens/list_panel.h"
#include "platform/screens/view.h"
#include "programs/journal.h"

namespace qev::bench {
namespace {

// The console opens empty, so this does what its user would: a date, and F5.
void list_from(ListFrame& console, Date day) {
    console.event([&] {
        for (const auto& control : console.controls()) {
            if (control->look.label == "Fecha >=") static_cast<Field&>(*control).set(day);
        }
        console.perform(console.action(command::reload));
    });
    QCoreApplication::processEvents();
}

Seconds first_screenful(Trial& trial) {
    bool filled = false;
    QTimer::singleShot(0, [&] {
        auto* const console = dynamic_cast<ListFrame*>(active_screen(trial.ws.ui.desktop()));
        if (!console) return;
        list_from(*console, add_months(large_book::first_day, 6));
        filled = console->grid().row_count() >= console->grid().screenful;
    });
    const Seconds time = trial.first_screenful([&] { wtrabasi(trial.ws); });
    require(filled, "The console did not list a screenful");
    return time;
}

const Cases cases{{.name = "accounting console", .run = first_screenful}};

}  // namespace
}  // namespace qev::bench
