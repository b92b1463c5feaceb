// What the two panels of the construction industry's BPS returns share: the period and the range of works.
#pragma once

#include "platform/screens/parameter_panel.h"

namespace qev {

struct WorksScope {
    Date from, to;
    int from_work = 1, to_work = 999999999;
};

// The previous month and every work, each as a range from and to, with the checks of both in that order.
WorksScope& ask_period_and_works(ParameterPanel& panel);

}  // namespace qev
