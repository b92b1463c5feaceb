// The liquidation console, the advances console and the figures of outside liquidations; the pending leave.
#include "app/bindings.h"
#include "programs/absences.h"
#include "programs/liquidation.h"

namespace qev::own {

void bind_liquidation(Registry& registry) {
    QEV_BIND(wtraliq);
    QEV_BIND(wtravape);
    QEV_BIND(tsaghe);
    QEV_BIND(rsaghe);
    QEV_BIND(wpsaghe);
    QEV_BIND(wlicpen);
}

}  // namespace qev::own

namespace qev::suite {

void bind_liquidation(Registry& registry) {
    QEV_BIND(tlitife);
    QEV_BIND(tlitifeb);
    QEV_BIND(wverliqf);
    QEV_BIND(pgethodd);
    QEV_BIND(wolimenu);
    QEV_BIND(wrlimenu);
    QEV_BIND(wradmenu);
    QEV_BIND(tvalperr);
    QEV_BIND(pelimrem);
    QEV_BIND(radpectr);
    QEV_BIND(after_employee_update);

    // The payroll calculation, its reports, and the files of the banks and agencies are nowhere described.
    for (const ProgramName* absent : std::initializer_list<const ProgramName*>{
             &tlicenc,  &wgemofi,  &pintapeg, &pinaplir, &pintapli, &wintremu, &wmovxfu,  &wmovxhd,  &wliqui,
             &wrascon,  &welimliq, &wexpliq,  &wbcomat,  &winthrl,  &winomret, &wgnomret, &wpedtick, &wcsbrou,
             &wlbcomat, &wlmovxfu, &wlmovxhd, &wrecibos, &wpplaliq, &wcambio,  &wprhyd,   &wrdenoap, &wprelss,
             &wpplamoi, &wlxcodhd, &wplaliq,  &wrhyd,    &wrelss,   &wacumagu, &wacumhe,  &wcrdirpf, &pemiliqc,
             &wadpeval, &wadpevp,  &wctactvp, &wreadptc, &wvbcomat, &wgeremv,  &tpsaghe,  &rlicpen})
        registry.absent(*absent);
}

}  // namespace qev::suite
