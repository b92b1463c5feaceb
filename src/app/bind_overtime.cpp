// The programs of overtime.
#include "app/bindings.h"
#include "programs/overtime.h"

namespace qev::own {

void bind_overtime(Registry& registry) {
    QEV_BIND(tproxfu);
}

}  // namespace qev::own

namespace qev::suite {

void bind_overtime(Registry& registry) {
    QEV_BIND(pcomphe);
    QEV_BIND(pgetnomu);
    QEV_BIND(phecama);
}

}  // namespace qev::suite
