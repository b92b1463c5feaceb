/*
 * Lays out the headings of the chart, the posting codes that entries use for them, the
 * restrictions by sector and the two lists of codes for reports. Posting codes and restrictions
 * point to a heading by cod_rubro.
 */
#include "schema/chart.h"

namespace qev {

// The key sorts by number, so a chapter's headings stand together. 411020003 reads as chapter 4,
// sub-chapter 1, heading 10, sub-heading 20, account 003, and chapter 4 belongs to the results.
const Table<Rubros> rubros{
    "rubros",
    28,
    {
        field(&Rubros::cod_rubro, "cod_rubro", number(9), 7),
        field(&Rubros::nom_rubro, "nom_rubro", text(30), 8),
        field(&Rubros::cod_moneda, "cod_moneda", number(2), 9),
        field(&Rubros::dif_cambio, "dif_cambio", text(1)),
        field(&Rubros::tipo_cta_r, "tipo_cta_r", text(1)),
        field(&Rubros::rubrcarpab, "rubrcarpab", text(1)),
        field(&Rubros::carptip, "carptip", text(4)),
        field(&Rubros::rubcecoes, "rubcecoes", text(1), 621),
        field(&Rubros::ordoaf1, "ordoaf1", number(6)),
    },
    {key(RUBR, {&Rubros::cod_rubro})},
};

// IMPRB goes the other way, from a heading to its posting codes, of which there may be several.
const Table<Imputa> imputa{
    "imputa",
    3,
    {
        field(&Imputa::cod_imputa, "cod_imputa", number(7, 2), 6),
        field(&Imputa::cod_rubro, "cod_rubro", number(9), 7),
        field(&Imputa::yrubrcod, "yrubrcod", text(9)),
    },
    {
        key(IIMPU, {&Imputa::cod_imputa}),
        tag(IMPRB, {&Imputa::cod_rubro}),
    },
};

// The line number is the key, so one heading may have several restrictions.
const Table<Restri> restri{
    "restri",
    142,
    {
        field(&Restri::restlin, "restlin", number(3), 690),
        field(&Restri::resttip, "resttip", text(3), 691),
        field(&Restri::cod_rubro, "cod_rubro", number(9), 7),
        field(&Restri::cod_sector, "cod_sector", number(3), 243),
    },
    {
        key(REST, {&Restri::restlin}),
        tag(RESTSECT, {&Restri::cod_sector}),
    },
};

// The code is text, so it sorts by character: "10" comes before "9".
const Table<Subtot> subtot{
    "subtot",
    130,
    {
        field(&Subtot::subtot, "subtot", text(5), 603),
        field(&Subtot::subtdes, "subtdes", text(50), 604),
    },
    {key(SUBT, {&Subtot::subtot})},
};

const Table<Agrcod> agrcod{
    "agrcod",
    120,
    {
        field(&Agrcod::agrucod, "agrucod", text(5), 537),
        field(&Agrcod::agrudes, "agrudes", text(50), 538),
    },
    {key(AGRC, {&Agrcod::agrucod})},
};

}  // namespace qev
