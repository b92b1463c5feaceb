// The five journals, as a screen offers them.
#pragma once

#include "accounting/journal/entry.h"
#include "platform/screens/field.h"

namespace qev {

inline std::vector<Choice> journal_choices() {
    std::vector<Choice> choices;
    for (int journal = general_journal; journal <= cost_of_sales_journal; ++journal)
        choices.push_back({journal, journal_name(journal)});
    return choices;
}

}  // namespace qev
