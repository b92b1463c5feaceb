// The programs of the applicants, the personnel listings and the payroll preferences.
#include "app/bindings.h"
#include "programs/payroll_preferences.h"

namespace qev::own {

void bind_applicants(Registry& registry) {
    QEV_BIND(tprefer);
}

}  // namespace qev::own

namespace qev::suite {

void bind_applicants(Registry& registry) {
    QEV_BIND(pctrlred);

    // No table keeps the banks or the contribution bases, and nothing says what the special slots need.
    for (const ProgramName* absent : std::initializer_list<const ProgramName*>{&wtrbbase, &wselbco, &tcallic, &tapprqu})
        registry.absent(*absent);
}

}  // namespace qev::suite
