// The sample's liquidation types, formulas, salary items and paid holidays.
#include "schema/salary_items.h"

#include "app/seed/seed.h"
#include "platform/tables/database.h"

namespace qev {

// Types and formulas go in before the items that refer to them. The share is loaded while liqtip
// is empty, but the other tables may hold rows by then, so each row goes in only if it is missing.
void sample_salary_items(Workstation& ws) {
    Database& db = ws.db;
    // The codes are three characters wide, the two-letter ones ending in a blank. The items below
    // repeat them in that same form, so "LI " must keep its blank in both places.
    for (const Liqtip& type :
         std::vector<Liqtip>{{"EG ", "EGRESO", "N"}, {"LI ", "LICENCIA", "N"}, {"MES", "SUELDO MENSUAL", "S"}}) {
        db.insert_if_missing(liqtip, type);
    }
    // The last text words the calculation for a reader. The items refer to a formula by its
    // number, so renumbering one here means changing the items that use it.
    for (const Forliq& formula : std::vector<Forliq>{
             {1, "SUELDO MENSUAL", "", "SUELDO NOMINAL / 30 * DIAS TRABAJADOS"},
             {2, "HORAS", "", "VALOR HORA * HORAS TRABAJADAS"},
             {8, "ANTIGUEDAD", "", "SUELDO NOMINAL * 1 % * AÑOS DE ANTIGUEDAD"},
             {80, "HORAS EXTRAS", "", "VALOR HORA * 2 * HORAS EXTRAS"},
             {901, "APORTE JUBILATORIO", "", "15 % DE LA MATERIA GRAVADA, HASTA EL TOPE"},
             {902, "FONASA", "", "TASA SEGUN INGRESOS Y CARGAS FAMILIARES, SOBRE LA MATERIA GRAVADA"},
             {906, "IRPF", "", "FRANJAS PROGRESIVAS SOBRE LOS INGRESOS NOMINALES, MENOS DEDUCCIONES"},
         }) {
        db.insert_if_missing(forliq, formula);
    }
    // The fourth value is the liquidation type and the last the formula: item 3, HORAS EXTRAS,
    // belongs to "MES" and uses formula 80. Items may share a formula, as 1, 5 and 6 share formula
    // 1. Here the HAB items are numbered from 1 and the DES items from 101.
    for (const Habyde& item : std::vector<Habyde>{
             {1, "SUELDO", "HAB", "MES", "F", 1},
             {2, "ANTIGUEDAD", "HAB", "MES", "F", 8},
             {3, "HORAS EXTRAS", "HAB", "MES", "V", 80},
             {4, "HORAS NOCTURNAS", "HAB", "MES", "V", 2},
             {5, "LICENCIA", "HAB", "LI ", "V", 1},
             {6, "INDEMNIZACION POR DESPIDO", "HAB", "EG ", "V", 1},
             {101, "APORTE JUBILATORIO", "DES", "MES", "A", 901},
             {102, "FONASA", "DES", "MES", "A", 902},
             {103, "IRPF", "DES", "MES", "R", 906},
         }) {
        db.insert_if_missing(habyde, item);
    }
    // The month comes before the day, so {7, 18} is 18 July, and the rows give no year.
    for (const Difepe& holiday : std::vector<Difepe>{{1, 1, "F", "AÑO NUEVO"},
                                                     {5, 1, "F", "DIA DE LOS TRABAJADORES"},
                                                     {7, 18, "F", "JURA DE LA CONSTITUCION"},
                                                     {8, 25, "F", "DECLARATORIA INDEPENDENCIA"},
                                                     {12, 25, "F", "NAVIDAD"}}) {
        db.insert_if_missing(difepe, holiday);
    }
}

}  // namespace qev
