#include "accounting/reports/journal_entries.h"

#include <map>
#include <optional>

#include "platform/tables/database.h"
#include "schema/journal.h"

namespace qev {
namespace {

// Few enough that a chunk's first row comes within milliseconds, which is as long as Esc waits, and many enough that
// the statements cost little beside the rows. A whole period at once would be sorted before its first row came.
constexpr int entries_per_chunk = 1000;

// The names that the book prints beside the codes: a few thousand at most, read once rather than joined to every line.
struct Names {
    std::map<Decimal, Text> of_posting_code;
    std::map<int, Text> of_branch;

    explicit Names(Database& db) {
        db.select("SELECT i.cod_imputa, r.nom_rubro FROM imputa i JOIN rubros r ON r.cod_rubro = i.cod_rubro", {},
                  [&](const SqlRow& row) { of_posting_code.emplace(row.decimal(0), row.text(1)); });
        db.select("SELECT sucucod, sucunom FROM sucu", {},
                  [&](const SqlRow& row) { of_branch.emplace(row.integer(0), row.text(1)); });
    }

    template <class Code>
    static Text of(const std::map<Code, Text>& names, const Code& code) {
        const auto found = names.find(code);
        return found == names.end() ? Text{} : found->second;
    }
};

// The next chunk of the selected entries after a date and number, with their lines and concepts, as one statement:
// each entry's header (part 0) comes before its lines (1), debits first, and its concepts (2).
constexpr char chunk_sql[] = R"(
    WITH e AS (SELECT c.fecha_asie, c.nro_asient, c.tipo_diari, c.csucucod
               FROM cabast c
               WHERE (c.fecha_asie, c.nro_asient) > (?, ?) AND c.fecha_asie <= ?
                 AND c.tipo_diari BETWEEN ? AND ? AND c.csucucod BETWEEN ? AND ?
               ORDER BY c.fecha_asie, c.nro_asient
               LIMIT ?)
    SELECT e.fecha_asie, e.nro_asient, 0, '', 0, e.tipo_diari, e.csucucod, 0, 0, 0, '', ''
    FROM e
    UNION ALL
    SELECT e.fecha_asie, e.nro_asient, 1, l.debe_haber, l.nro_renglo, 0, l.rengsucu, l.cod_imputa, l.imp_mn,
           l.dol_ajusta, l.asto_compr, l.line_conce
    FROM e JOIN linast l ON l.nro_asient = e.nro_asient
    UNION ALL
    SELECT e.fecha_asie, e.nro_asient, 2, '', p.pie_asient, 0, 0, 0, 0, 0, '', p.pie_concep
    FROM e JOIN pieast p ON p.nro_asient = e.nro_asient
    ORDER BY 1, 2, 3, 4, 5)";

enum Part { header_part = 0, line_part = 1 };

}  // namespace

void for_each_book_entry(Database& db, const BookSelection& selection,
                         const std::function<bool(const BookEntry&)>& each) {
    const Names names{db};
    const ReportScope& scope = selection.scope;
    // Where the next chunk starts: just before the period's first entry.
    Date after_day = scope.from;
    int after_number = -1;

    std::optional<BookEntry> entry;
    bool going = true;
    // Whole entries only: one is handed on when the next one starts, or when its chunk ends.
    const auto hand_on = [&] {
        if (entry) going = each(*entry);
        entry.reset();
        return going;
    };
    for (int read = entries_per_chunk; going && read == entries_per_chunk;) {
        read = 0;
        db.select_while(chunk_sql,
                        {after_day, after_number, scope.to, selection.from_journal, selection.to_journal,
                         scope.from_branch, scope.to_branch, entries_per_chunk},
                        [&](const SqlRow& row) {
                            switch (row.integer(2)) {
                            case header_part:
                                if (!hand_on()) return false;
                                ++read;
                                after_day = row.date(0);
                                after_number = row.integer(1);
                                entry = {after_number, after_day, row.integer(5), row.integer(6),
                                         Names::of(names.of_branch, row.integer(6))};
                                break;
                            case line_part: {
                                const Decimal code = row.decimal(7);
                                entry->lines.push_back({row.integer(4), code, Names::of(names.of_posting_code, code),
                                                        row.text(3) == debit_side, row.decimal(8), row.decimal(9),
                                                        row.text(10), row.text(11), row.integer(6)});
                                break;
                            }
                            default: entry->footers.push_back(row.text(11));
                            }
                            return true;
                        });
        if (going) hand_on();
    }
}

}  // namespace qev
