// What the lists of journal lines share.
#pragma once

#include "platform/screens/list_panel.h"
#include "schema/journal.h"

namespace qev::suite {

// Adds the columns of the concept, the debit and the credit, and makes Enter show the line's whole entry.
void show_lines(ListPanel<Linast>& list);

}  // namespace qev::suite
