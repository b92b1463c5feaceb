/*
 * Totals journal lines in two steps. The query adds them up by branch, sector, section, posting
 * code and side, and summed_by then joins the two sides into one row with debits and credits. The
 * period is tested on the entry, and the branch, sector and section on the line.
 */
#include "suite/reports/line_sums.h"

#include "platform/tables/database.h"
#include "schema/journal.h"

namespace qev {

LineSums sum_lines(Database& db, const LineSelection& selection) {
    const auto& [scope, journals, sectors, sections, closing, in_dollars] = selection;
    // With 1 the condition on closing entries is met by every row. With 0, a period to 31 December
    // loses the entries of the closing kind dated that very day; one dated earlier stays.
    const int with_closing = closing == ClosingEntries::included ? 1 : 0;
    LineSums sums;
    // The unary plus keeps SQLite from reading every line of the book by its sector.
    db.select(R"(SELECT s.*, i.cod_rubro, r.nom_rubro
                 FROM (SELECT l.rengsucu, l.cod_sector, l.cod_seccio, l.cod_imputa, l.debe_haber,
                              SUM(l.imp_mn) AS pesos, SUM(l.dol_ajusta) AS dollars
                       FROM cabast c JOIN linast l ON l.nro_asient = c.nro_asient
                       WHERE c.fecha_asie BETWEEN ? AND ? AND +c.tipo_diari BETWEEN ? AND ?
                         AND (? = 1 OR c.fecha_asie <> ? OR c.asto_actua <> ?)
                         AND l.rengsucu BETWEEN ? AND ?
                         AND +l.cod_sector BETWEEN ? AND ? AND l.cod_seccio BETWEEN ? AND ?
                       GROUP BY l.rengsucu, l.cod_sector, l.cod_seccio, l.cod_imputa, l.debe_haber) s
                 LEFT JOIN imputa i ON i.cod_imputa = s.cod_imputa
                 LEFT JOIN rubros r ON r.cod_rubro = i.cod_rubro)",
              {scope.from, scope.to, journals.from, journals.to, with_closing, scope.to, closing_entry_kind,
               scope.from_branch, scope.to_branch, sectors.from, sectors.to, sections.from, sections.to},
              [&](const SqlRow& row) {
                  // The side is part of the query's grouping, so a code with debits and credits
                  // comes as two rows, each filling one side. Columns 5 and 6 are the sums of
                  // imp_mn and dol_ajusta.
                  const Turnover side = Turnover::on_side(row.text(4), row.decimal(in_dollars ? 6 : 5));
                  sums.push_back({side, row.integer(0), row.integer(1), row.integer(2), row.decimal(3), row.integer(7),
                                  row.text(8)});
              });
    return summed_by(sums, [](const LineSum& sum) {
        return std::tuple{sum.branch, sum.sector, sum.section, sum.cod_imputa};
    });
}

}  // namespace qev
