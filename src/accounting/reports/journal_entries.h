// The figures of the journal books: whole entries, in order of date and number.
#pragma once

#include <functional>
#include <vector>

#include "accounting/reports/report_scope.h"
#include "platform/core/decimal.h"

namespace qev {

class Database;

struct BookLine {
    int nro_renglo{};
    Decimal cod_imputa{};
    Text nom_rubro{};  // blank when the posting code or its heading is missing
    bool is_debit{};
    Decimal imp_mn{};
    Decimal dol_ajusta{};
    Text asto_compr{};
    Text line_conce{};
    int rengsucu{};
};

struct BookEntry {
    int nro_asient{};
    Date fecha_asie{};
    int tipo_diari{};
    int csucucod{};
    Text sucunom{};                 // blank when the branch is missing
    std::vector<BookLine> lines{};  // debits first
    std::vector<Text> footers{};
};

// The branch is that of the entry, which comes with all its lines whatever theirs.
struct BookSelection {
    ReportScope scope;
    int from_journal;
    int to_journal;
};

// Until `each` answers false. Only a few hundred entries are read at a time, and no lock is held while `each` runs.
void for_each_book_entry(Database& db, const BookSelection& selection,
                         const std::function<bool(const BookEntry&)>& each);

}  // namespace qev
