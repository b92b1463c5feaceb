/*
 * Runs hand-written SQL with bound values and passes the rows of a result to a callback. The
 * selects all end in read_in_turn, which streams the statements and wraps the cells of a row in a
 * ResultRow, where they are converted when asked for. The callback's answer goes back to the
 * stream; select answers true for every row, as its own callback has no say in stopping.
 */
#include "platform/tables/engine/session.h"
#include "platform/tables/engine/stored_form.h"

namespace qev {

using namespace engine;

namespace {

// Refers to cells that it does not own, so a callback must copy out what it needs and not keep the
// row.
class ResultRow final : public SqlRow {
public:
    ResultRow(const Dialect& dialect, const std::vector<QVariant>& cells) : dialect_{dialect}, cells_{cells} {}

    int integer(int column) const override {
        // Read wide first, so that 3,000,000,000 raises an overflow instead of being cut to fit an
        // int.
        const std::int64_t whole = big_integer(column);
        if (!std::in_range<int>(whole)) raise(Trouble::overflow, {});
        return static_cast<int>(whole);
    }
    std::int64_t big_integer(int column) const override { return decimal(column, 0).units(); }
    Decimal decimal(int column, int decimals) const override {
        // Columns count from 0, and at() throws for one that the result does not have.
        return dialect_.number_from(cells_.at(column), decimals);
    }
    Date date(int column) const override { return date_from_cell(cells_.at(column)); }
    Text text(int column) const override { return cells_.at(column).toString(); }

private:
    const Dialect& dialect_;
    const std::vector<QVariant>& cells_;
};

}  // namespace

void Database::select_while(const char* sql, const SqlValues& values, const std::function<bool(const SqlRow&)>& each) {
    read_in_turn({hand_written(session().dialect(), sql, values)}, each);
}

void Database::select_planned_while(const char* sql, const SqlValues& values,
                                    const std::function<bool(const SqlRow&)>& each) {
    select_planned_in_turn(sql, {values}, each);
}

void Database::select_planned_in_turn(const char* sql, const std::vector<SqlValues>& runs,
                                      const std::function<bool(const SqlRow&)>& each) {
    std::vector<Statement> statements;
    for (const SqlValues& values : runs) {
        // All the runs are bound before the first one is read.
        statements.push_back(hand_written(session().dialect(), sql, values));
        statements.back().planned_for_its_values = true;
    }
    read_in_turn(statements, each);
}

void Database::read_in_turn(const std::vector<Statement>& statements, const std::function<bool(const SqlRow&)>& each) {
    const Dialect& dialect = session().dialect();
    session().transactions.stream(statements, [&](const auto& cells) { return each(ResultRow{dialect, cells}); });
}

void Database::select(const char* sql, const SqlValues& values, const std::function<void(const SqlRow&)>& each) {
    select_while(sql, values, [&](const SqlRow& row) {
        each(row);
        return true;
    });
}

std::int64_t Database::execute(const char* sql, const SqlValues& values) {
    return session().transactions.write_apart(hand_written(session().dialect(), sql, values), Pace::slow);
}

}  // namespace qev
