/*
 * Builds the balance sheet and the income statement as lists of rows, without printing anything.
 * Both group the heading balances into chapters, drop those with nothing to show, and append each
 * remaining one as title, rows and total. They differ in the first chapter they take and in the
 * closing totals. The balances must arrive with the rows of a chapter next to each other, as a
 * change of chapter number starts a new group.
 */
#include "accounting/statements/statement.h"

#include "accounting/chart/headings.h"

namespace qev {
namespace {

using Kind = StatementRow::Kind;

// Chapters up to equity belong to the balance sheet, and those after it to the result. Only assets
// and equity are singled out by number; whatever lies between them is handled as a liability.
constexpr int assets = 1;
constexpr int equity = last_balance_sheet_chapter;
constexpr int first_result_chapter = equity + 1;

// An absent total means that no sub-heading was shown, which is not the same as a total that adds
// up to zero.
struct Chapter {
    int number = 0;
    std::optional<Text> name;
    bool has_balance = false;
    Statement rows;                // below its title
    std::optional<Amounts> total;  // of its sub-headings, when any is shown
};

// With foreign columns only the foreign balance counts. Otherwise a row with national 0 and
// dollars 5 is shown only if the dollar column is.
bool is_shown(const Amounts& balances, StatementColumns columns) {
    if (columns.foreign) return !balances.foreign.is_zero();
    return !balances.national.is_zero() || (columns.dollars && !balances.dollars.is_zero());
}

// Absent amounts leave the sum untouched, so a sum without a value stays that way; the first real
// amount creates it from zero.
void add_to(std::optional<Amounts>& sum, const std::optional<Amounts>& amounts) {
    if (amounts) (sum ? *sum : sum.emplace()) += *amounts;
}

// The name is taken before the test for zero, because a chapter whose own balance is zero can
// still have sub-headings to show. Only sub-headings are added to the total, as the levels above
// already include them. Outside assets the sign is turned: a stored balance of -500 is shown and
// added as 500.
void add_row(Chapter& chapter, const HeadingBalance& row, StatementColumns columns) {
    const HeadingLevel level = level_of(row.cod_rubro);
    if (level == HeadingLevel::chapter) chapter.name = row.nom_rubro;
    if (!is_shown(row.balances, columns)) return;
    chapter.has_balance = true;
    if (level == HeadingLevel::sub_chapter) chapter.rows.push_back({Kind::sub_chapter, row.nom_rubro, row.cod_rubro});
    if (level == HeadingLevel::heading) chapter.rows.push_back({Kind::heading, row.nom_rubro, row.cod_rubro});
    if (level == HeadingLevel::sub_heading) {
        const Amounts amounts = chapter.number == assets ? row.balances : -row.balances;
        chapter.rows.push_back({Kind::sub_heading, row.nom_rubro, row.cod_rubro, amounts});
        add_to(chapter.total, amounts);
    }
}

// Those from `first` on that have anything to show, even if it adds up to zero.
std::vector<Chapter> chapters_from(int first, const std::vector<HeadingBalance>& balances, StatementColumns columns,
                                   const std::function<bool()>& cancelled) {
    std::vector<Chapter> chapters;
    for (const HeadingBalance& row : balances) {
        const int number = chapter_of(row.cod_rubro);
        if (number < first || level_of(row.cod_rubro) == HeadingLevel::account) continue;
        if (chapters.empty() || chapters.back().number != number) chapters.push_back({number});
        add_row(chapters.back(), row, columns);
        // Stopping early keeps the chapters gathered so far, and they still pass through the
        // filter below. The function may be empty, so it is tested before the call.
        if (cancelled && cancelled()) break;
    }
    std::erase_if(chapters, [](const Chapter& chapter) { return !chapter.has_balance; });
    return chapters;
}

// Multiplying the chapter number by the span of a chapter gives back its full code. A chapter
// without a name gets no title row but still gets its total, which is zero when no sub-heading was
// shown.
void append(Statement& statement, const Chapter& chapter) {
    if (chapter.name)
        statement.push_back({Kind::chapter, *chapter.name, chapter.number * span_of(HeadingLevel::chapter)});
    statement.insert(statement.end(), chapter.rows.begin(), chapter.rows.end());
    const Text caption = chapter.number == equity ? "TOTAL DEL PATRIMONIO" : "TOTAL  " + chapter.name.value_or(Text{});
    statement.push_back({Kind::total, caption, 0, chapter.total.value_or(Amounts{})});
}

}  // namespace

Statement balance_sheet(const std::vector<HeadingBalance>& balances, StatementColumns columns,
                        const std::function<bool()>& cancelled) {
    Statement statement;
    // The result starts without a value, so its row appears only if a result chapter has a total.
    // Liabilities and equity start at zero, so their row is there even when no chapter adds to
    // them.
    std::optional<Amounts> result, liabilities_and_equity = Amounts{};
    for (const Chapter& chapter : chapters_from(assets, balances, columns, cancelled)) {
        if (chapter.number >= first_result_chapter)
            add_to(result, chapter.total);
        else
            append(statement, chapter);
        // Result chapters count here too, though their rows are not listed: liabilities of 700,
        // equity of 200 and a result of 100 give a grand total of 1000.
        if (chapter.number != assets) add_to(liabilities_and_equity, chapter.total);
    }
    if (result && !columns.foreign) statement.push_back({Kind::total, "TOTAL RESULTADO DEL EJERCICIO", 0, result});
    statement.push_back({Kind::gap});
    if (!columns.foreign)
        statement.push_back({Kind::grand_total, "TOTAL PASIVO Y PATRIMONIO", 0, liabilities_and_equity});
    return statement;
}

Statement income_statement(const std::vector<HeadingBalance>& balances, StatementColumns columns,
                           const std::function<bool()>& cancelled) {
    Statement statement;
    // Starts at zero so that the grand total has an amount even without chapters. As signs are
    // already turned, stored balances of -300 and 200 add up as 300 and -200, a gain of 100.
    std::optional<Amounts> result = Amounts{};
    for (const Chapter& chapter : chapters_from(first_result_chapter, balances, columns, cancelled)) {
        append(statement, chapter);
        add_to(result, chapter.total);
    }
    if (!columns.foreign) statement.push_back({Kind::grand_total, "TOTAL GANANCIAS Y PERDIDAS", 0, result});
    return statement;
}

}  // namespace qev
