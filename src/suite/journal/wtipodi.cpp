// Chooses a journal; 0 for none.
#include "accounting/journal/journal_choices.h"
#include "platform/screens/parameter_panel.h"

namespace qev::suite {

void wtipodi(Workstation& ws, int& journal) {
    ParameterPanel panel{ws, {.id = "WTipoDi", .caption = "Tipo de Diario"}};
    // The journal passed in is not read: the general journal is proposed whatever the caller had,
    // and leaving the panel overwrites it with 0.
    int chosen = general_journal;
    panel.choice(chosen, "Diario", journal_choices());
    journal = panel.ask() ? chosen : 0;
}

}  // namespace qev::suite
