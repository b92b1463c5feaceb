// What the panels of the exchange differences and of the closing share.
#pragma once

#include "accounting/maintenance/run_panel.h"
#include "programs/journal_maintenance.h"

namespace qev {

// Asks for a period that ends with a month, proposing the fiscal year.
class YearEndPanel : public RunPanel {
public:
    YearEndPanel(Workstation& ws, ScreenOptions options, const Text& bad_period);

    // Stores the exchange-difference entries of the period's last day, and their audit line.
    void restate();

    Date from, to;

private:
    SlotAccount gain_, loss_;
};

}  // namespace qev
