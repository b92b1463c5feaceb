// The programs of VAT codes, payment documents and the site's configuration.
#include "app/bindings.h"
#include "programs/payment_documents.h"
#include "programs/site.h"
#include "programs/vat.h"

namespace qev::own {

void bind_site(Registry& registry) {
    QEV_BIND(tivas);
    QEV_BIND(rivas);
    QEV_BIND(tofstat);
    QEV_BIND(toftipo);
    QEV_BIND(wselofst);
    QEV_BIND(wselofti);
    QEV_BIND(tsisimp);
    QEV_BIND(timpres);
    QEV_BIND(tkqevdef);
    QEV_BIND(wxedit);
}

}  // namespace qev::own

namespace qev::suite {

void bind_site(Registry& registry) {
    QEV_BIND(wseliva);
    QEV_BIND(wselimpr);
    QEV_BIND(wseldepo);
    registry.absent(xeditfmt);
}

}  // namespace qev::suite
