#include "accounting/reports/journal_entries.h"

#include <map>

#include "platform/tables/database.h"
#include "schema/journal.h"

namespace qev {
namespace {

std::vector<Date> days_with_entries(Database& db, const ReportScope& scope) {
    std::vector<Date> days;
    db.select("SELECT DISTINCT fecha_asie FROM cabast WHERE fecha_asie BETWEEN ? AND ? ORDER BY fecha_asie",
              {scope.from, scope.to}, [&](const SqlRow& row) { days.push_back(row.date(0)); });
    return days;
}

// The selected entries of one day, by number.
class DayOfEntries {
public:
    DayOfEntries(Database& db, const BookSelection& selection, Date day)
        : db_{db},
          bounds_{day, selection.from_journal, selection.to_journal, selection.scope.from_branch,
                  selection.scope.to_branch} {
        db.snapshot([this] {
            read_headers();
            read_lines();
            read_footers();
        });
    }

    std::map<int, BookEntry> entries;

private:
    // `source` calls the headers c.
    void select(const std::string& source, const char* order, const std::function<void(const SqlRow&)>& each) {
        const std::string sql = source +
                                " WHERE c.fecha_asie = ? AND c.tipo_diari BETWEEN ? AND ?"
                                " AND c.csucucod BETWEEN ? AND ? ORDER BY " +
                                order;
        db_.select(sql.c_str(), bounds_, each);
    }

    void read_headers() {
        select(R"(SELECT c.nro_asient, c.fecha_asie, c.tipo_diari, c.csucucod, s.sucunom
                  FROM cabast c LEFT JOIN sucu s ON s.sucucod = c.csucucod)",
               "c.nro_asient", [this](const SqlRow& row) {
                   entries[row.integer(0)] = {row.integer(0), row.date(1), row.integer(2), row.integer(3), row.text(4)};
               });
    }

    void read_lines() {
        select(R"(SELECT c.nro_asient, l.nro_renglo, l.cod_imputa, r.nom_rubro, l.debe_haber, l.imp_mn, l.dol_ajusta,
                         l.asto_compr, l.line_conce, l.rengsucu
                  FROM cabast c
                  JOIN linast l ON l.nro_asient = c.nro_asient
                  LEFT JOIN imputa i ON i.cod_imputa = l.cod_imputa
                  LEFT JOIN rubros r ON r.cod_rubro = i.cod_rubro)",
               "c.nro_asient, l.debe_haber, l.nro_renglo", [this](const SqlRow& row) {
                   entries.at(row.integer(0))
                       .lines.push_back({row.integer(1), row.decimal(2), row.text(3), row.text(4) == debit_side,
                                         row.decimal(5), row.decimal(6), row.text(7), row.text(8), row.integer(9)});
               });
    }

    void read_footers() {
        select("SELECT c.nro_asient, p.pie_concep FROM cabast c JOIN pieast p ON p.nro_asient = c.nro_asient",
               "c.nro_asient, p.pie_asient",
               [this](const SqlRow& row) { entries.at(row.integer(0)).footers.push_back(row.text(1)); });
    }

    Database& db_;
    SqlValues bounds_;
};

}  // namespace

void for_each_book_entry(Database& db, const BookSelection& selection,
                         const std::function<bool(const BookEntry&)>& each) {
    for (const Date day : days_with_entries(db, selection.scope)) {
        const DayOfEntries of_day{db, selection, day};
        for (const auto& [number, entry] : of_day.entries) {
            if (!each(entry)) return;
        }
    }
}

}  // namespace qev
