// F6 on the payroll's lists: the form that it opens takes a new row, whatever rows its table already has.
#include "schema/absences.h"
#include "schema/applicants.h"
#include "schema/employees.h"
#include "schema/insurers.h"
#include "schema/liquidation.h"
#include "schema/returns.h"
#include "schema/salary_items.h"
#include "schema/work_catalogs.h"
#include "support/clerk.h"

namespace qev {
namespace {

// One row in each table that F6 adds to, for a form to show instead of a new one.
void store_one_of_each(Database& db) {
    // Most keys here are 1, which differs from the 0 of a blank key field: a form that loaded the
    // stored row would show it.
    db.insert(cargos, {.cod_cargo = 1, .des_cargo = "CAJERO"});
    db.insert(horari, {.cod_horari = 1, .deshorario = "COMERCIO"});
    db.insert(platra, {.codpltra = 1, .despltra = "CENTRAL"});
    db.insert(obras, {.obrcod = 1, .obrnomin = "TORRE"});
    db.insert(mutual, {.cod_mutual = 1, .des_mutual = "CASMU"});
    db.insert(poliza, {.cod_pol = 1, .des_pol = "BSE 1"});
    db.insert(estudi, {.ecscod = 1, .ecsdet = "PRIMARIA"});
    db.insert(nucfam, {.nufacod = 1, .nufadet = "HIJO"});
    db.insert(inasis, {.codinas = 1, .desinas = "ENFERMEDAD", .inatipo = "C", .desctot = "N"});
    db.insert(habyde, {.cod_hade = 1, .des_hade = "SUELDO", .tmo_hade = "HAB", .fiovar_had = "F"});
    db.insert(esce, {.codeyc = 1, .deseyc = "COMERCIO"});
    db.insert(litife, {.liq_tipo = "ME", .fech_liq = day("31/01/2026"), .liqdetalle = "ENERO"});
    db.insert(revape, {.vpfecha = day("15/01/2026"), .vpnro = 1});
    db.insert(pacont, {.pacnrci = 1234567, .pacpnom = "ANA", .pacpape = "PEREZ"});
    db.insert(person, {.cod_per = 1, .prinom_per = "JUAN", .priape_per = "GOMEZ"});
}

// Goes through the lists one by one: each is launched over a table that already has a row, F6 is
// pressed, and the form must come up in insert mode with the focus on an empty key. The last part
// types a stored key into such a form, and it changes over to editing that row.
TEST(Adding, OpensTheFormOnANewRowWithItsKeyBlank) {
    struct Case {
        const char* list;
        const char* form;
        const char* key;
        // A numeric key shows 0 when blank, which suits most lists; those whose key begins with a
        // type or a date give an empty text instead.
        const char* blank = "0";
    };
    const Case cases[] = {
        {"wtracar", "Cargos", "Código"},
        {"wtrahora", "Horarios", "Código"},
        {"wtraptra", "Planillas de Trabajo", "Código"},
        {"wtraobr", "Obras", "Código"},
        {"wtramut", "Mutualistas", "Código"},
        {"wtrapol", "Pólizas de Accidente", "Código"},
        {"wtraestu", "Estudios", "Código"},
        {"wtranufa", "Núcleo Familiar", "Código"},
        {"winasi", "Códigos de Inasistencias", "Código"},
        {"wtrahyd", "Haberes y Descuentos", "Código"},
        {"wtesycen", "Estadisticas y Censos", "Código"},
        {"wtraliq", "Liquidaciones", "Tipo", ""},
        {"wtravape", "Remesa de Adelantos", "Fecha", ""},
        {"wtrapaco", "Aspirantes", "Cédula"},
    };
    for (const Case& c : cases) {
        // The checks are the same for every list, so a failure needs the list's name to be of use.
        SCOPED_TRACE(c.list);
        // A new clerk for each list keeps the screens and rows of one from reaching the next.
        Clerk clerk;
        store_one_of_each(clerk.db);
        clerk.launch(c.list).key("F6");
        EXPECT_EQ(clerk.caption(), c.form);
        // The mode, the focus and the key are checked together, since a form could say that it
        // inserts and still show the key of the stored row.
        EXPECT_EQ(clerk.mode(), "Insertar");
        EXPECT_EQ(clerk.focus(), c.key);
        EXPECT_EQ(clerk.value(c.key), c.blank);
    }

    // A stored key typed there is that row, to change.
    Clerk clerk;
    store_one_of_each(clerk.db);
    // The tab leaves the key field, and that is when timetable 1 is looked up and loaded.
    clerk.launch("wtrahora").key("F6").type("1\t");
    EXPECT_EQ(clerk.mode(), "Modificar");
    EXPECT_EQ(clerk.value("Detalle"), "COMERCIO");
}

}  // namespace
}  // namespace qev
