#include "accounting/reports/journal_entries.h"

#include <limits>
#include <map>
#include <optional>

#include "platform/tables/database.h"
#include "schema/journal.h"

namespace qev {
namespace {

// Few enough that a chunk's first row comes within milliseconds, and many enough that the statements cost little beside
// the rows. A whole period at once would be sorted before its first row came. The next chunk is read while the rows
// of the one before are printed.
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

// Where each chunk of the period's entries ends, but the last: the entries of every journal and branch count, so that
// the index of dates alone answers.
constexpr char chunk_ends_sql[] = R"(
    SELECT fecha_asie, nro_asient
    FROM (SELECT fecha_asie, nro_asient, row_number() OVER (ORDER BY fecha_asie, nro_asient) AS place
          FROM cabast WHERE fecha_asie BETWEEN ? AND ?) numbered
    WHERE place % ? = 0
    ORDER BY fecha_asie, nro_asient)";

// The selected entries of a chunk, with their lines and concepts: each entry's header (part 0) comes before its lines
// (1), debits first, and its concepts (2). Bounded on both sides, it reads only the chunk whatever the plan. The
// bounds of its days, which the keys imply, let a server see how few entries these are, and read their lines by index.
constexpr char chunk_sql[] = R"(
    WITH e AS (SELECT c.fecha_asie, c.nro_asient, c.tipo_diari, c.csucucod
               FROM cabast c
               WHERE (c.fecha_asie, c.nro_asient) > (?, ?) AND (c.fecha_asie, c.nro_asient) <= (?, ?)
                 AND c.fecha_asie BETWEEN ? AND ? AND c.tipo_diari BETWEEN ? AND ? AND c.csucucod BETWEEN ? AND ?)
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

// A date and number: where a chunk starts or ends.
struct Key {
    Date day;
    int number;
};

enum Part { header_part = 0, line_part = 1 };

}  // namespace

void for_each_book_entry(Database& db, const BookSelection& selection,
                         const std::function<bool(const BookEntry&)>& each) {
    const Names names{db};
    const ReportScope& scope = selection.scope;
    std::optional<BookEntry> entry;
    bool going = true;
    // Whole entries only: one is handed on when the next one starts, or at the end.
    const auto hand_on = [&] {
        if (entry) going = each(*entry);
        entry.reset();
        return going;
    };
    // The chunks, from just before the period's first entry to its end.
    std::vector<Key> ends;
    db.select(chunk_ends_sql, {scope.from, scope.to, entries_per_chunk}, [&](const SqlRow& row) {
        ends.push_back({row.date(0), row.integer(1)});
    });
    ends.push_back({scope.to, std::numeric_limits<int>::max()});
    std::vector<SqlValues> chunks;
    Key after{scope.from, -1};
    for (const Key& end : ends) {
        chunks.push_back({after.day, after.number, end.day, end.number, after.day, end.day, selection.from_journal,
                          selection.to_journal, scope.from_branch, scope.to_branch});
        after = end;
    }
    db.select_planned_in_turn(chunk_sql, chunks, [&](const SqlRow& row) {
        switch (row.integer(2)) {
        case header_part:
            if (!hand_on()) return false;
            entry = {row.integer(1), row.date(0), row.integer(5), row.integer(6),
                     Names::of(names.of_branch, row.integer(6))};
            break;
        case line_part: {
            const Decimal code = row.decimal(7);
            entry->lines.push_back({row.integer(4), code, Names::of(names.of_posting_code, code),
                                    row.text(3) == debit_side, row.decimal(8), row.decimal(9), row.text(10),
                                    row.text(11), row.integer(6)});
            break;
        }
        default: entry->footers.push_back(row.text(11));
        }
        return true;
    });
    if (going) hand_on();
}

}  // namespace qev
