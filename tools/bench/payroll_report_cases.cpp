// The payroll reports over the payroll book, each to the preview beside the plain SQL that fetches what it prints, and
// the longest that each goes without looking for Esc.
#include "payroll/catalogs/schedule_pages.h"
#include "payroll_book.h"
#include "programs/absences.h"
#include "programs/applicants.h"
#include "programs/employees.h"
#include "programs/liquidation.h"
#include "programs/returns.h"
#include "programs/salary_items.h"
#include "programs/timecards.h"
#include "schema/work_catalogs.h"

namespace qev::bench {
namespace {

// The cards and marks of a month of the book's year, for the whole staff.
const Date month_first_day = date_from_ymd(2025, 6, 1), month_last_day = date_from_ymd(2025, 6, 30);

// Half the staff's health cards expire in this year.
const Date cards_first_day = date_from_ymd(2026, 1, 1), cards_last_day = date_from_ymd(2026, 12, 31);

// For queries that call the person table `p`.
const Text names = "p.priape_per, p.segape_per, p.prinom_per, p.segnom_per";

// Tells by the empty leaving date, where `staff` tests causaleg = 0. The book sets both fields
// together, so either condition leaves out the same one in 25.
Text in_service(const Trial& trial) {
    return "p.fecegr_per = " + trial.empty_date();
}

// `columns` and `order` go in as raw SQL on the alias `p`, and neither may be empty. At full scale
// 19,200 people come back, the 20,000 less the 800 who left.
Seconds staff(const Trial& trial, const Text& columns, const Text& order) {
    return trial.plain_sql(
        Text{"SELECT p.cod_per, %1, %2 FROM person p WHERE p.causaleg = 0 ORDER BY %3;"}.arg(names, columns, order));
}

// Each card of the month with its marks, or alone when it has none, with its employee's name.
Seconds cards_of_the_month(const Trial& trial, const Text& marks_condition) {
    // The condition on the marks belongs in the join: in WHERE it could drop the cards without a
    // matching mark, whose `m` columns are null. June 2025 has 21 weekdays, so the full staff has
    // 420,000 cards and, at two marks each, 840,000 rows.
    return trial.plain_sql(
        Text{"SELECT c.cod_per, %1, c.feceos, m.peos, m.phoras, m.pminut, m.maresituac FROM pfeces c "
             "LEFT JOIN phores m ON m.cod_per = c.cod_per AND m.feceos = c.feceos AND %2 "
             "LEFT JOIN person p ON p.cod_per = c.cod_per WHERE c.feceos BETWEEN %3 AND %4 "
             "ORDER BY c.cod_per, c.feceos, m.peos, m.phoras, m.pminut;"}
            .arg(names, marks_condition, Trial::literal(month_first_day), Trial::literal(month_last_day)));
}

// One entry becomes two cases, named by `to_the_preview` and `deafness`. Both run `print`; `floor`
// is the plain SQL set beside the first.
struct PayrollReport {
    const char* to_the_preview;
    const char* deafness;
    std::function<void(Workstation&)> print;
    std::function<Seconds(Trial&)> floor;
};

const std::vector<PayrollReport> reports{
    {"outside liquidations to the preview", "outside liquidations, longest wait for Esc", rsaghe,
     [](Trial& trial) {
         return trial.plain_sql(
             "SELECT p.cod_per, p.prinom_per, p.segnom_per, p.priape_per, p.segape_per, a.aghefecha, a.aghehoras, "
             "a.agheagsa, a.agheaguin, a.licdige, a.agirp, a.agimfason FROM aghe a JOIN person p ON p.cod_per = "
             "a.cod_per ORDER BY a.cod_per, a.aghefecha;");
     }},
    {"cash-machine accounts to the preview", "cash-machine accounts, longest wait for Esc",
     [](Workstation& ws) { rperbcm(ws, {}, {}, Output::screen); },
     [](Trial& trial) {
         // One piece of account data is enough to qualify. The book gives everyone the perbcdes
         // NOMINA, so here only the leaving date excludes people.
         return trial.plain_sql(
             "SELECT p.cod_per, " + names +
             ", p.cedula_per, p.digcedula_, p.perbcbco, p.perbcsuc, p.perbctct, p.perbcmat, p.perbcma2, p.perbcdes, "
             "p.perclavere FROM person p WHERE " +
             in_service(trial) +
             " AND (p.perbcdes <> '' OR p.perbcmat <> 0 OR p.perbcma2 <> 0) ORDER BY p.cedula_per;");
     }},
    {"identity cards to the preview", "identity cards, longest wait for Esc",
     [](Workstation& ws) { pcedper(ws, {}, {}, Output::screen); },
     [](Trial& trial) { return staff(trial, "p.cedula_per, p.digcedula_, p.creserir, p.crenumero", "p.cod_per"); }},
    {"staff by sex to the preview", "staff by sex, longest wait for Esc",
     [](Workstation& ws) { ppersexo(ws, {}, {}, Output::screen); },
     [](Trial& trial) { return staff(trial, "p.sexo_per, p.fecnac_per", "p.sexo_per, p.cod_per"); }},
    {"staff by position and hire date to the preview", "staff by position and hire date, longest wait for Esc",
     [](Workstation& ws) { rrpecafi(ws, Output::screen); },
     [](Trial& trial) {
         // The left join would keep an employee whose position is not in cargos; the book draws
         // positions only from those it stores.
         return trial.plain_sql(
             "SELECT p.cod_per, " + names +
             ", p.fecing_per, p.cod_cargo, c.des_cargo FROM person p LEFT JOIN cargos c ON c.cod_cargo = p.cod_cargo "
             "WHERE p.causaleg = 0 ORDER BY p.cod_cargo, p.fecing_per, p.cod_per;");
     }},
    {"staff by hire date to the preview", "staff by hire date, longest wait for Esc",
     [](Workstation& ws) { rrpefein(ws, Output::screen); },
     [](Trial& trial) { return staff(trial, "p.fecing_per, p.cod_cargo", "p.fecing_per, p.cod_per"); }},
    {"health cards of a year to the preview", "health cards of a year, longest wait for Esc",
     [](Workstation& ws) { rpercsa(ws, cards_first_day, cards_last_day, Output::screen); },
     [](Trial& trial) {
         // Has no condition on leaving, so former employees count too, and BETWEEN takes in both
         // end dates.
         return trial.plain_sql(
             "SELECT p.cod_per, " + names + ", p.vto_carnet FROM person p WHERE p.vto_carnet BETWEEN " +
             Trial::literal(cards_first_day) + " AND " + Trial::literal(cards_last_day) + " ORDER BY p.cod_per;");
     }},
    {"time cards of a month to the preview", "time cards of a month, longest wait for Esc",
     [](Workstation& ws) { rtarrel(ws, month_first_day, month_last_day, 1, 999'999, "T", "SCR"); },
     [](Trial& trial) { return cards_of_the_month(trial, "TRUE"); }},
    {"marks on schedule of a month to the preview", "marks on schedule of a month, longest wait for Esc",
     [](Workstation& ws) {
         // Codes 1 to 999'999 cover the staff even at `largest_scale`: 20,000 × 49.99 is 999,800.
         // The book punches its marks with maresituac 1, so the query below fetches as many rows
         // as the one for the time cards.
         pmarrel(ws, month_first_day, month_last_day, 1, 999'999, "S", "N", "N", "N", "T", {}, {}, Output::screen);
     },
     [](Trial& trial) { return cards_of_the_month(trial, "m.maresituac = 1"); }},
    {"schedules to the preview", "schedules, longest wait for Esc",
     [](Workstation& ws) { print_schedules(ws, Output::screen, {}, ws.db.walk(horari)); },
     [](Trial& trial) {
         // The inner join drops the schedules without weekdays: of 5,020 at full scale, 20 remain,
         // with seven rows each.
         return trial.plain_sql(
             "SELECT h.cod_horari, h.deshorario, h.hxd_horari, h.hxshorario, h.dtxmes, h.marpre, h.direxmes, d.perdia, "
             "d.desdia, d.endi1, d.sadi1, d.endi2, d.sadi2, d.endi3, d.sadi3, d.endi4, d.sadi4 FROM horari h "
             "JOIN disem d ON d.cod_horari = h.cod_horari ORDER BY h.cod_horari, d.perdia;");
     }},
    {"absence codes to the preview", "absence codes, longest wait for Esc",
     [](Workstation& ws) { rainasi(ws, Output::screen); },
     [](Trial& trial) {
         // The order is that of text, so INASISTENCIA 10 comes before INASISTENCIA 2. The left
         // join keeps codes that have no salary item.
         return trial.plain_sql(
             "SELECT i.codinas, i.desinas, i.inatipo, i.inaafclice, i.cod_hade, h.des_hade, i.desctot FROM inasis i "
             "LEFT JOIN habyde h ON h.cod_hade = i.cod_hade ORDER BY i.desinas, i.codinas;");
     }},
    {"salary items to the preview", "salary items, longest wait for Esc",
     [](Workstation& ws) { rabhade(ws, Output::screen); },
     [](Trial& trial) {
         return trial.plain_sql(
             "SELECT cod_hade, des_hade, tmo_hade, tli_hade, fiovar_had, form_hade FROM habyde ORDER BY cod_hade;");
     }},
    {"liquidation formulas to the preview", "liquidation formulas, longest wait for Esc", rsuform,
     [](Trial& trial) {
         return trial.plain_sql("SELECT form_hade, des_form, dform1, dform2 FROM forliq ORDER BY form_hade;");
     }},
    {"census codes to the preview", "census codes, longest wait for Esc",
     [](Workstation& ws) {
         Output output = Output::screen;
         resycen(ws, output);
     },
     [](Trial& trial) { return trial.plain_sql("SELECT codeyc, deseyc FROM esce ORDER BY codeyc;"); }},
};

std::vector<Case> cases_of(const std::vector<PayrollReport>& all) {
    std::vector<Case> made;
    for (const PayrollReport& report : all) {
        // Each lambda holds its own copy of `print`, so the cases don't depend on `all` after this
        // returns.
        made.push_back({.name = report.to_the_preview,
                        .book = Book::payroll,
                        .also_at_a_tenth = true,
                        .run = [print = report.print](Trial& trial) { return trial.to_the_preview(print); },
                        .floor = report.floor});
        // Sets no floor, since the result is a wait within the report and not a time that a query
        // could be compared with.
        made.push_back({.name = report.deafness, .book = Book::payroll, .run = [print = report.print](Trial& trial) {
                            return trial.longest_deafness([&] { print(trial.ws); });
                        }});
    }
    return made;
}

// Objects in one file are initialized in the order of their definitions, so `reports` must stay
// above this line, or it would be read before it was constructed.
const Cases cases{cases_of(reports)};

}  // namespace
}  // namespace qev::bench
