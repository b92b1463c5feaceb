/*
 * Builds the SELECT that reads a table in the order of an index, from either end, and can go on
 * after a row already read. `fetch_statement` writes the columns, the order and the limit around
 * the clause that `append_where` makes. Both rely on `total_order`: bounds and positions are
 * matched to its columns by place alone, so their values must come in that order. Values are bound
 * as their terms are made, and the terms are joined in that same order.
 */
#include "platform/tables/engine/selection_sql.h"

#include <algorithm>
#include <stdexcept>

#include "platform/tables/engine/stored_form.h"

namespace qev::engine {
namespace {

// `containing` has no operator and ends in the throw, so `test_of` deals with it before asking
// here.
const char* operator_of(Is test) {
    switch (test) {
    case Is::equal: return "=";
    case Is::different: return "<>";
    case Is::less: return "<";
    case Is::at_most: return "<=";
    case Is::greater: return ">";
    case Is::at_least: return ">=";
    case Is::containing: break;
    }
    throw std::logic_error{"not a comparison"};
}

// Both planners seek straight to a row only when given equalities on the first columns of the index and a single
// comparison, on each side, of those that follow. So that is the shape of every clause.
class WhereClause {
public:
    WhereClause(Statement& statement, const Dialect& dialect, const Selection& selection)
        : statement_{statement},
          dialect_{dialect},
          selection_{selection},
          order_{total_order(*selection.table, *selection.index)} {}

    // With the order a, b, id and inclusive bounds (5,2) and (5,9), a walk starts with a=5 AND
    // (b)>=(2) AND (b)<=(9). Going on forwards after (5,4,17) it has a=5 AND (b)<=(9) AND
    // (b,id)>(4,17): the position takes the place of the bound already passed.
    void append(const Values& position) {
        const std::size_t shared = add_shared_prefix();
        const bool resuming = !position.empty();
        if (!resuming || selection_.backwards) add_bound(selection_.lower, shared, Is::at_least, Is::greater);
        if (!resuming || !selection_.backwards) add_bound(selection_.upper, shared, Is::at_most, Is::less);

        // Fields held to one value by the bounds or by a condition cannot differ between rows, so
        // the position is compared from the first field that can.
        std::size_t moving = shared;
        while (moving < order_.size() && is_pinned(order_[moving])) ++moving;
        if (resuming) add_comparison(position, moving, selection_.backwards ? Is::less : Is::greater);
        for (const Selection::Condition& condition : selection_.conditions)
            if (!resuming || !is_behind(condition, moving)) add_condition(condition);

        if (!terms_.isEmpty()) statement_.sql += " WHERE " + terms_.join(u" AND ");
    }

private:
    // Answers how many fields have the same value in both bounds.
    std::size_t add_shared_prefix() {
        const Values& lower = selection_.lower.prefix;
        const Values& upper = selection_.upper.prefix;
        // The bounds' values index `order_` below, so a longer prefix would read past its end.
        if (std::max(lower.size(), upper.size()) > order_.size())
            throw std::logic_error{std::string{"more values than fields in "} + selection_.index->name};
        std::size_t at = 0;
        // Stops at the first difference: (5,2,7) and (5,3,7) share one field, though their third
        // values agree too.
        for (; at < std::min(lower.size(), upper.size()) && lower[at] == upper[at]; ++at)
            terms_ << quoted(order_[at].name) + u'=' + statement_.bind(dialect_, lower[at], order_[at].type);
        return at;
    }

    void add_bound(const Selection::Bound& bound, std::size_t first, Is inclusive, Is exclusive) {
        if (!bound.prefix.empty()) add_comparison(bound.prefix, first, bound.inclusive ? inclusive : exclusive);
    }

    // The fields before `first` are known to be equal to their values.
    void add_comparison(const Values& values, std::size_t first, Is test) {
        QStringList names, marks;
        for (std::size_t at = first; at < values.size(); ++at) {
            names << quoted(order_[at].name);
            marks << statement_.bind(dialect_, values[at], order_[at].type);
        }
        // Rows compare from left to right: (b,id)>(4,17) takes b=4 with id 18, and any b above 4.
        // With no field left, the equalities already satisfy an inclusive test, while a strict one
        // can match no row.
        if (!names.isEmpty())
            terms_ << u'(' + names.join(u',') + u')' + operator_of(test) + u'(' + marks.join(u',') + u')';
        else if (test == Is::less || test == Is::greater)
            terms_ << "1=0";
    }

    void add_condition(const Selection::Condition& condition) {
        // A blank text is in every text, and a list opens with a blank filter: no row need be tested for it.
        if (condition.test == Is::containing && is_blank(condition.value.text())) return;
        // Each column binds the value again, since its type may differ from the others'.
        QStringList alternatives{test_of(condition.member, condition)};
        for (const Member& member : condition.or_members) alternatives << test_of(member, condition);
        // AND binds tighter than OR, so alternatives need their parentheses.
        terms_ << (alternatives.size() == 1 ? alternatives.front() : u'(' + alternatives.join(u" OR ") + u')');
    }

    Text test_of(const Member& member, const Selection::Condition& condition) {
        const Column& column = selection_.table->column(member);
        const Text mark = statement_.bind(dialect_, condition.value, column.type);
        if (condition.test == Is::containing)
            return dialect_.position_function() + u'(' + quoted(column.name) + u',' + mark + ")>0";
        return quoted(column.name) + operator_of(condition.test) + mark;
    }

    // One of several columns says nothing of any of them.
    bool concerns(const Selection::Condition& condition, const OrderColumn& column) const {
        return condition.or_members.empty() && selection_.table->column(condition.member).name == column.name;
    }

    // Only an equality on a single column pins it; one with alternatives does not.
    bool is_pinned(const OrderColumn& column) const {
        return std::ranges::any_of(selection_.conditions, [&](const Selection::Condition& condition) {
            return condition.test == Is::equal && concerns(condition, column);
        });
    }

    // Whether the condition only says where the walk starts.
    bool is_behind(const Selection::Condition& condition, std::size_t moving) const {
        // Past (4,17) on (b,id), b>=3 holds for every row and can go. A condition id>=10 must
        // stay, as b=5 with id=1 is also past that position. When every field is fixed there is no
        // moving one to look at.
        if (moving == order_.size() || !concerns(condition, order_[moving])) return false;
        return selection_.backwards ? condition.test == Is::less || condition.test == Is::at_most
                                    : condition.test == Is::greater || condition.test == Is::at_least;
    }

    Statement& statement_;
    const Dialect& dialect_;
    const Selection& selection_;
    std::vector<OrderColumn> order_;
    QStringList terms_;
};

}  // namespace

// The key's members follow those of the index that lack them, so that no two rows tie and a
// position names exactly one row. Without a key, `row_order` settles ties.
std::vector<OrderColumn> total_order(const TableSchema& table, const Index& index) {
    std::vector<Member> members = index.members;
    if (has_key(table))
        for (const Member& member : table.key().members)
            if (std::ranges::find(members, member) == members.end()) members.push_back(member);

    std::vector<OrderColumn> order;
    for (const Member& member : members) {
        const Column& column = table.column(member);
        // The place in the table's columns is found by address, so `column` must answer a
        // reference into that same array.
        order.push_back({column.name, column.type, static_cast<int>(&column - table.columns().data())});
    }
    // `row_order` is selected after the table's columns: with four of them, there are five cells
    // and it is at place 4.
    if (!has_key(table)) order.push_back({row_order, number(19), cell_count(table) - 1});
    return order;
}

int cell_count(const TableSchema& table) {
    return static_cast<int>(table.columns().size()) + (has_key(table) ? 0 : 1);
}

void append_where(Statement& statement, const Dialect& dialect, const Selection& selection, const Values& position) {
    WhereClause{statement, dialect, selection}.append(position);
}

// An empty position starts from the beginning of the walk; otherwise it holds the `total_order`
// values of the last row read.
Statement fetch_statement(const Dialect& dialect, const Selection& selection, int limit, const Values& position) {
    const TableSchema& table = *selection.table;
    Statement statement{"SELECT " + column_list(table)};
    if (!has_key(table)) statement.sql += u',' + quoted(row_order);
    statement.sql += " FROM " + quoted(table.name());
    append_where(statement, dialect, selection, position);

    QStringList order;
    // Backwards, every column is turned round, not just the first, so that the order agrees with
    // the single "less than" on the position.
    for (const OrderColumn& column : total_order(table, *selection.index))
        order << quoted(column.name) + (selection.backwards ? " DESC" : "");
    statement.sql += " ORDER BY " + order.join(u',') + " LIMIT " + Text::number(limit);
    return statement;
}

}  // namespace qev::engine
