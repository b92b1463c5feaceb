/*
 * Defines the stored form of the journal: a header in cabast, its lines in linast and its footer
 * lines in pieast, all joined by nro_asient. numast holds the last number given, and cosame holds
 * monthly sums of the lines. Because the entry number is part of the key in all three entry
 * tables, renumbering has to change them together, or lines and footers lose their header. A
 * change to a line's amount, side, code, date or branch also affects the sums in cosame.
 */
#include "schema/journal.h"

namespace qev {

// nro_asient has six digits, which is just enough for highest_entry_number. The two old numbers
// trace renumbering: an entry numbered 40, then 35, then 33 has nro_asient 33, nroasan 35 and
// annroas 40. CABDFN puts the journal before the date, so each journal reads as its own dated run,
// while CABAUSUA mixes the journals and settles entries of the same day by number.
const Table<Cabast> cabast{
    "cabast",
    122,
    {
        field(&Cabast::nro_asient, "nro_asient", number(6), 540),
        field(&Cabast::fecha_asie, "fecha_asie", date(), 541),
        field(&Cabast::tipo_diari, "tipo_diari", number(1), 542),
        field(&Cabast::ultpie, "ultpie", number(5), 543),
        field(&Cabast::nroasan, "nroasan", number(6), 544),
        field(&Cabast::annroas, "annroas", number(6), 545),
        field(&Cabast::tmn_debe, "tmn_debe", number(14, 2), 580),
        field(&Cabast::tmn_haber, "tmn_haber", number(14, 2), 581),
        field(&Cabast::tda_debe, "tda_debe", number(12, 2), 582),
        field(&Cabast::tda_haber, "tda_haber", number(12, 2), 583),
        field(&Cabast::cult_numer, "cult_numer", number(5), 584),
        field(&Cabast::asto_actua, "asto_actua", text(1), 585),
        field(&Cabast::csucucod, "csucucod", number(3), 586),
        field(&Cabast::usuacod, "usuacod", number(3), 24),
        field(&Cabast::cajaulti, "cajaulti", number(5), 587),
    },
    {
        key(CABA, {&Cabast::nro_asient}),
        tag(CABDFN, {&Cabast::tipo_diari, &Cabast::fecha_asie, &Cabast::nro_asient}),
        tag(CABAFEAS, {&Cabast::fecha_asie}),
        tag(CABAUSUA, {&Cabast::fecha_asie, &Cabast::nro_asient}),
    },
};

// fechaasien repeats the header's date so that LINAIMFA can put the lines of one posting code in
// date order without reading cabast; a new date on the header must therefore reach every line.
// LINNDHI gives debits first because "D" sorts before "H", so other letters for the sides would
// change the order of the books.
const Table<Linast> linast{
    "linast",
    124,
    {
        field(&Linast::nro_asient, "nro_asient", number(6), 540),
        field(&Linast::nro_renglo, "nro_renglo", number(5), 549),
        field(&Linast::cod_imputa, "cod_imputa", number(7, 2), 6),
        field(&Linast::imp_mn, "imp_mn", number(14, 2), 550),
        field(&Linast::imp_me, "imp_me", number(12, 2), 551),
        field(&Linast::debe_haber, "debe_haber", text(1), 552),
        field(&Linast::fec_cotiza, "fec_cotiza", date(), 553),
        field(&Linast::dol_ajusta, "dol_ajusta", number(12, 2), 554),
        field(&Linast::sincotauto, "sincotauto", number(3), 588),
        field(&Linast::lnroasan, "lnroasan", number(6), 590),
        field(&Linast::rengsucu, "rengsucu", number(3), 557),
        field(&Linast::line_conce, "line_conce", text(30), 556),
        field(&Linast::asto_compr, "asto_compr", text(22), 555),
        field(&Linast::fechaasien, "fechaasien", date(), 664),
        field(&Linast::carptipo, "carptipo", text(4), 616),
        field(&Linast::carpnro, "carpnro", number(9), 618),
        field(&Linast::cod_sector, "cod_sector", number(3), 243),
        field(&Linast::cod_seccio, "cod_seccio", number(3), 244),
    },
    {
        key(LINA, {&Linast::nro_asient, &Linast::nro_renglo}),
        tag(LINNDHI, {&Linast::nro_asient, &Linast::debe_haber}),
        tag(LINAASIM, {&Linast::nro_asient, &Linast::cod_imputa}),
        tag(LINAIMFA, {&Linast::cod_imputa, &Linast::fechaasien}),
        tag(LINNRAN, {&Linast::lnroasan}),
        tag(LINASESE, {&Linast::cod_sector, &Linast::cod_seccio}),
    },
};

// The footer number counts within its entry, so footer 1 exists under many entries and needs
// nro_asient to identify it.
const Table<Pieast> pieast{
    "pieast",
    123,
    {
        field(&Pieast::nro_asient, "nro_asient", number(6), 540),
        field(&Pieast::pie_asient, "pie_asient", number(5), 546),
        field(&Pieast::pie_concep, "pie_concep", text(50), 547),
        field(&Pieast::pnroasan, "pnroasan", number(6), 548),
    },
    {
        key(PIEA, {&Pieast::nro_asient, &Pieast::pie_asient}),
        tag(PIENRAN, {&Pieast::pnroasan}),
    },
};

// The numerator in use is the row whose num_asto is 0, the value of general_numerator.
const Table<Numast> numast{
    "numast",
    128,
    {
        field(&Numast::num_asto, "num_asto", number(6), 591),
        field(&Numast::ult_asto, "ult_asto", number(6), 592),
        field(&Numast::ultbols, "ultbols", number(6), 593),
    },
    {key(NUMA, {&Numast::num_asto})},
};

// A line dated 14 March in branch 2 is summed in the row with rubfecha 31 March and sucucod 2, so
// a lookup by the line's own date would miss it. COSA puts the branches of one month side by side;
// COSAISF puts the months of one branch side by side, which suits a running balance.
const Table<Cosame> cosame{
    "cosame",
    129,
    {
        field(&Cosame::cod_imputa, "cod_imputa", number(7, 2), 6),
        field(&Cosame::rubfecha, "rubfecha", date(), 594),
        field(&Cosame::sucucod, "sucucod", number(3), 21),
        field(&Cosame::rubmnd, "rubmnd", number(14, 2), 595),
        field(&Cosame::rubmnc, "rubmnc", number(14, 2), 596),
        field(&Cosame::rubmed, "rubmed", number(12, 2), 597),
        field(&Cosame::rubmec, "rubmec", number(12, 2), 598),
        field(&Cosame::rubdad, "rubdad", number(12, 2), 599),
        field(&Cosame::rubdac, "rubdac", number(12, 2), 600),
        field(&Cosame::rubmhd, "rubmhd", number(14, 2), 1131),
        field(&Cosame::rubmhc, "rubmhc", number(14, 2), 1132),
        field(&Cosame::rubipmd, "rubipmd", number(15, 2), 601),
        field(&Cosame::rubipmc, "rubipmc", number(15, 2), 602),
        field(&Cosame::rubipmh, "rubipmh", number(15, 2), 1130),
    },
    {
        key(COSA, {&Cosame::cod_imputa, &Cosame::rubfecha, &Cosame::sucucod}),
        tag(COSAISF, {&Cosame::cod_imputa, &Cosame::sucucod, &Cosame::rubfecha}),
    },
};

}  // namespace qev
