// A workstation with the small books, for the tests of reports and exports.
#pragma once

#include <algorithm>

#include "support/small_books.h"
#include "support/test_station.h"

namespace qev {

using Lines = std::vector<Text>;

struct SmallBooks : testing::Test {
    TestStation here;
    Workstation& ws = here.ws;

    SmallBooks() { store_small_books(here.db); }

    // What stands under the page headers of the last printout.
    Lines body(int header_height) const {
        const Printout printout = here.printer.last();
        Lines all;
        for (int page = 1; page <= printout.page_count(); ++page) {
            std::ranges::copy(printout.lines_below(header_height, page), std::back_inserter(all));
        }
        return all;
    }

    Text csv() const { return here.folder.path_of("out.csv"); }
    Lines exported(const Text& name = "out.csv") const {
        const QStringList rows = Text::fromUtf8(here.folder.read(name)).split("\r\n", Qt::SkipEmptyParts);
        return {rows.begin(), rows.end()};
    }

    // At the program's own poll, between two of its rows, wherever the engine also polls as it waits.
    void cancel_at_poll(int poll) {
        here.ui.on_escape_poll = [this, poll]() mutable { return !here.ui.in_statement() && --poll == 0; };
        here.ui.expect_box("Cancela el programa (S/N)?", Answer::yes);
    }
};

}  // namespace qev
