// The programs of the applicants, the personnel listings and the payroll preferences.
#include "app/bindings.h"
#include "programs/applicants.h"
#include "programs/payroll_preferences.h"

namespace qev::own {

void bind_applicants(Registry& registry) {
    QEV_BIND(wtrapaco);
    QEV_BIND(rperbcm);
    QEV_BIND(wtraaum);
    QEV_BIND(wpercsa);
    QEV_BIND(wnomlic);
    QEV_BIND(tprefer);
}

}  // namespace qev::own

namespace qev::suite {

void bind_applicants(Registry& registry) {
    QEV_BIND(tpacont);
    QEV_BIND(wverpaco);
    QEV_BIND(peliasp);
    QEV_BIND(raspira);
    QEV_BIND(wperbcm);
    QEV_BIND(rpercsa);
    QEV_BIND(pctrlred);

    // No table keeps the comments, the studies of applicants, the banks or the contribution bases, and nothing says
    // what the special slots need.
    for (const ProgramName* absent :
         std::initializer_list<const ProgramName*>{&tppatco, &wpcbusca, &wtrbbase, &wselbco, &tcallic, &tapprqu})
        registry.absent(*absent);
    // The salary increases and the leave roll are worked out from figures that nothing here keeps.
    for (const ProgramName* absent : std::initializer_list<const ProgramName*>{
             &waumglo, &wsaumcar, &wsaumper, &wfaumper, &wcaraump, &wvaumper, &rnomlic})
        registry.absent(*absent);
}

}  // namespace qev::suite
