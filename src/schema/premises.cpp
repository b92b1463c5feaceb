/*
 * Lays out premises in layers: sectors and sections are catalogs, seksec pairs them, secloc places
 * sectors in premises, and sekzls places sections in those sectors. The layers meet only through
 * equal codes, so cod_local, cod_sector and cod_seccio keep one type wherever they appear. Each
 * composite key has a tag beside it that starts from a later column, to find rows when the first
 * column is not known.
 */
#include "schema/premises.h"

namespace qev {

const Table<Locale> locale{
    "locale",
    76,
    {
        field(&Locale::cod_local, "cod_local", number(3), 242),
        field(&Locale::nrokm_loca, "nrokm_loca", text(6), 275),
        field(&Locale::pisap_loca, "pisap_loca", text(6), 276),
        field(&Locale::cod_dep, "cod_dep", number(3), 43),
        field(&Locale::codlocloc, "codlocloc", number(3), 277),
        field(&Locale::fax_local, "fax_local", text(25), 279),
        field(&Locale::enc_local, "enc_local", text(40), 280),
        field(&Locale::locacodpo, "locacodpo", number(6), 678),
        field(&Locale::locaemail, "locaemail", text(25), 679),
        field(&Locale::locafini, "locafini", date(), 680),
        field(&Locale::locaffin, "locaffin", date(), 681),
        field(&Locale::locaestado, "locaestado", text(1), 682),
    },
    {key(OCAL, {&Locale::cod_local})},
};

const Table<Sector> sector{
    "sector",
    133,
    {
        field(&Sector::cod_sector, "cod_sector", number(3), 243),
        field(&Sector::des_sector, "des_sector", text(20), 247),
    },
    {key(SECT, {&Sector::cod_sector})},
};

const Table<Seccio> seccio{
    "seccio",
    132,
    {
        field(&Seccio::cod_seccio, "cod_seccio", number(3), 244),
        field(&Seccio::des_seccio, "des_seccio", text(20), 245),
    },
    {key(SEKZ, {&Seccio::cod_seccio})},
};

// SEKS leads with the sector, so it lists the sections of a sector. The other direction, the
// sectors that allow a section, needs SEKSSEKZ.
const Table<Seksec> seksec{
    "seksec",
    134,
    {
        field(&Seksec::cod_sector, "cod_sector", number(3), 243),
        field(&Seksec::cod_seccio, "cod_seccio", number(3), 244),
    },
    {
        key(SEKS, {&Seksec::cod_sector, &Seksec::cod_seccio}),
        tag(SEKSSEKZ, {&Seksec::cod_seccio}),
    },
};

// The person in charge belongs to the pair, so one sector can have a different one at each
// premises.
const Table<Secloc> secloc{
    "secloc",
    102,
    {
        field(&Secloc::cod_local, "cod_local", number(3), 242),
        field(&Secloc::cod_sector, "cod_sector", number(3), 243),
        field(&Secloc::enc_sector, "enc_sector", text(40), 482),
    },
    {
        key(SECL, {&Secloc::cod_local, &Secloc::cod_sector}),
        tag(SECLSECT, {&Secloc::cod_sector}),
    },
};

// SKLSSXSK leaves out the premises: it answers whether section 5 of sector 2 exists at any of
// them, which SKLS can do only one premises at a time.
const Table<Sekzls> sekzls{
    "sekzls",
    101,
    {
        field(&Sekzls::cod_local, "cod_local", number(3), 242),
        field(&Sekzls::cod_sector, "cod_sector", number(3), 243),
        field(&Sekzls::cod_seccio, "cod_seccio", number(3), 244),
        field(&Sekzls::enc_seccio, "enc_seccio", text(40), 481),
    },
    {
        key(SKLS, {&Sekzls::cod_local, &Sekzls::cod_sector, &Sekzls::cod_seccio}),
        tag(SKLSSXSK, {&Sekzls::cod_sector, &Sekzls::cod_seccio}),
    },
};

}  // namespace qev
