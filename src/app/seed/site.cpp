// The first rows of the site's configuration, VAT codes and payment documents.
#include "schema/site.h"

#include "app/seed/sample_accounts.h"
#include "app/seed/seed.h"
#include "platform/tables/database.h"
#include "schema/payment_documents.h"
#include "schema/vat.h"

namespace qev {
namespace {

using namespace sample_accounts;

// Reached through sample_site, which load_sample runs only when the company shows no sign of use.
void sample_vat_codes(Database& db) {
    db.insert_all(ivas, {{1, "BASICA"}, {2, "MINIMA"}, {3, "EXENTO"}});
    db.insert_all(ivas2, {{1, "IV", sales_vat_basic},
                          {1, "IC", purchases_vat_basic},
                          {1, "CV", sales_cofis},
                          {1, "CC", purchases_cofis},
                          {2, "IV", sales_vat_minimum},
                          {2, "IC", purchases_vat_minimum}});

    // COFIS was charged, and VAT on top of it, until the tax reform of 2007.
    const Date cofis_begins = date_from_ymd(2001, 6, 1);
    const Date reform = date_from_ymd(2007, 7, 1);
    // The values after the date are COFIS, VAT and the two combined, VAT being charged on the
    // price plus COFIS: 1.03 * 1.23 = 1.2669 gives 26.69, and 1.03 * 1.14 = 1.1742 gives 17.42.
    // With COFIS at 0 the total equals the VAT, so a change to either rate needs a new total.
    db.insert_all(ivahis, {{1, cofis_begins, 3, 23, 26.69_d},
                           {1, reform, 0, 22, 22},
                           {2, cofis_begins, 3, 14, 17.42_d},
                           {2, reform, 0, 10, 10},
                           {3, reform, 0, 0, 0}});
}

void sample_payment_documents(Database& db) {
    db.insert_all(oftip, {{"CHD", "CHEQUE DIFERIDO"}, {"CONF", "CONFORME"}});
    db.insert_all(ofst, {{1, "EN CARTERA"}, {2, "DEPOSITADO"}, {3, "EMITIDO"}});
    // The account depends on status and document type together: a "CHD" is on cheques_receivable
    // in status 1, on bank in status 2 and on cheques_payable in status 3.
    db.insert_all(ofstim, {{1, "CHD", 1, cheques_receivable},
                           {1, "CONF", 2, notes_receivable_dollars},
                           {2, "CHD", 1, bank},
                           {3, "CHD", 1, cheques_payable}});
}

}  // namespace

void seed_site(Workstation& ws) {
    // A row of default values is enough here. set_up may run again on a database in use, so a row
    // already there is kept.
    ws.db.insert_if_missing(implim, {});
}

void sample_site(Workstation& ws) {
    sample_vat_codes(ws.db);
    sample_payment_documents(ws.db);
}

}  // namespace qev
