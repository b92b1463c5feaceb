// The programs of the overtime of a day, of the absences and of the absence codes.
#include "app/bindings.h"
#include "programs/absences.h"

namespace qev::own {

void bind_absences(Registry& registry) {
    QEV_BIND(tproxfe);
    QEV_BIND(wtrainas);
    QEV_BIND(tfaltas);
    QEV_BIND(winasi);
    QEV_BIND(rainasi);
    QEV_BIND(rninasi);
}

}  // namespace qev::own

namespace qev::suite {

void bind_absences(Registry& registry) {
    QEV_BIND(tinasi);
    QEV_BIND(wvercina);
    QEV_BIND(wverinas);
    QEV_BIND(wselinas);
    QEV_BIND(pdetdesi);
    QEV_BIND(pdesdina);
    QEV_BIND(wcualina);
    QEV_BIND(wemitina);
    // It would enter leave into a table that nothing describes.
    registry.absent(tlicsol);
}

}  // namespace qev::suite
