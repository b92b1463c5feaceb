// The programs of the employees, their codes and their reports.
#include "app/bindings.h"
#include "programs/employees.h"

namespace qev::own {

// Each name needs its constant in qev before the macro can use it: decltype(qev::zorudud) stops
// the compile if no included header declares it.
void bind_employees(Registry& registry) {
    QEV_BIND(zorudud);
    QEV_BIND(wtrapol);
    QEV_BIND(wtranufa);
    QEV_BIND(wtraestu);
    QEV_BIND(wrepest);
    QEV_BIND(wsegvida);
}

}  // namespace qev::own

namespace qev::suite {

// What the macro declares is seen only within its own do block. After it a bare name means the
// constant in qev again, which is how the loop at the end can take the address of tnufain and
// others that have no code.
void bind_employees(Registry& registry) {
    QEV_BIND(tdatper);
    QEV_BIND(wverdper);
    QEV_BIND(tpsegsa);
    QEV_BIND(tpercsa);
    QEV_BIND(wnewpers);
    QEV_BIND(pdelfunc);
    QEV_BIND(wselpers);
    QEV_BIND(wrpemenu);
    QEV_BIND(tpoliza);
    QEV_BIND(rpolizas);
    // Not to be confused with tnufain, which is registered as absent below.
    QEV_BIND(tnucfam);
    QEV_BIND(rnucfam);
    QEV_BIND(testudi);
    QEV_BIND(restudi);
    QEV_BIND(wselestu);
    QEV_BIND(pcedper);
    QEV_BIND(ppersexo);
    QEV_BIND(rrpecafi);
    QEV_BIND(pexppcfi);
    QEV_BIND(rrpefein);

    // Their tables, formulas or formats are nowhere described.
    for (const ProgramName* absent : std::initializer_list<const ProgramName*>{
             &tnufain,  &testcur,  &tantlab,  &wretju,  &tpertar,  &tlegper, &pemisola, &wfunfoto,
             &prepest,  &psegvida, &winffipe, &wlegper, &rhaydepe, &rhydpyc, &wfunxlss, &wcolecta,
             &whistfun, &wperls,   &wpersesa, &rrpehab, &rpertar,  &rperbas, &wrperbaj, &wrpercua})
        registry.absent(*absent);
}

}  // namespace qev::suite
