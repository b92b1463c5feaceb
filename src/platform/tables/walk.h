// Ordered walks over a table.
//
//   for (const Cabast& entry : db.walk(cabast, CABDFN).from(type, first_day).through(type, last_day)) ...
//
// A walk fetches in batches by key and holds no database lock between them: it may rest while a person thinks, and it
// survives any change to the rows that it has passed, the deletion of the current one included. A change to
// a row ahead of it may or may not be seen.
#pragma once

#include <iterator>
#include <memory>
#include <optional>

#include "platform/tables/table.h"

namespace qev {

class Database;

// `containing` is the test of a "::" filter, as `contains` of text.h has it.
enum class Is { equal, different, less, at_most, greater, at_least, containing };

// Which rows, in which order. Bounds are prefixes of the index's fields.
struct Selection {
    struct Bound {
        Values prefix;  // empty: no bound
        bool inclusive = true;
    };
    struct Condition {
        Member member;
        Is test;
        Value value;
        std::vector<Member> or_members{};  // the row also passes when one of these passes the same test
    };

    const TableSchema* table;
    const Index* index;
    Bound lower, upper;
    std::vector<Condition> conditions;
    bool backwards = false;
};

// A position in a Selection.
class Cursor {
public:
    Cursor(Database& db, Selection selection);
    Cursor(Cursor&&) noexcept;
    Cursor& operator=(Cursor&&) noexcept;
    ~Cursor();

    // Reads the next row into `row`; past the end, leaves it alone and answers false.
    bool next(void* row);

private:
    struct State;
    std::unique_ptr<State> state_;
};

// What a walk can do without knowing the type of its rows.
class RowSet {
public:
    RowSet(Database& db, Selection selection) : db_{&db}, selection_{std::move(selection)} {}

    Cursor cursor() const { return {*db_, selection_}; }
    bool read_first(void* row) const;
    bool any() const;
    std::int64_t count() const;
    Decimal sum(const Member& member) const;

    // Each is one statement, and answers the number of rows that it reached.
    std::int64_t remove_all() const;
    std::int64_t set_all(const Member& member, const Value& value) const;

    const Selection& selection() const { return selection_; }

protected:
    Database* db_;
    Selection selection_;
};

template <class Row>
class Walk : public RowSet {
public:
    using RowSet::RowSet;

    Walk from(const auto&... prefix) const { return bounded(&Selection::lower, {{Value{prefix}...}, true}); }
    Walk after(const auto&... prefix) const { return bounded(&Selection::lower, {{Value{prefix}...}, false}); }
    Walk through(const auto&... prefix) const { return bounded(&Selection::upper, {{Value{prefix}...}, true}); }
    Walk before(const auto&... prefix) const { return bounded(&Selection::upper, {{Value{prefix}...}, false}); }
    Walk matching(const auto&... prefix) const { return from(prefix...).through(prefix...); }

    Walk where(MemberOf<Row> member, Is test, Value value) const {
        Walk narrowed = *this;
        narrowed.selection_.conditions.push_back({member, test, std::move(value)});
        return narrowed;
    }
    Walk where(MemberOf<Row> member, Value value) const { return where(member, Is::equal, std::move(value)); }
    // Passes the rows in which at least one of `members` passes the test.
    Walk where_any(std::initializer_list<std::type_identity_t<MemberOf<Row>>> members, Is test, Value value) const {
        Walk narrowed = *this;
        const std::vector<Member> all{members.begin(), members.end()};
        narrowed.selection_.conditions.push_back({all.front(), test, std::move(value), {all.begin() + 1, all.end()}});
        return narrowed;
    }

    // The same rows, last first.
    Walk backwards() const {
        Walk reversed = *this;
        reversed.selection_.backwards = !selection_.backwards;
        return reversed;
    }

    std::optional<Row> first() const {
        Row row{};
        return read_first(&row) ? std::optional{row} : std::nullopt;
    }
    std::optional<Row> last() const { return backwards().first(); }
    std::vector<Row> all() const {
        std::vector<Row> rows;
        for (const Row& row : *this) rows.push_back(row);
        return rows;
    }

    class Iterator {
    public:
        explicit Iterator(Cursor cursor) : cursor_{std::move(cursor)} { ++*this; }
        const Row& operator*() const { return row_; }
        void operator++() { more_ = cursor_.next(&row_); }
        bool operator==(std::default_sentinel_t) const { return !more_; }

    private:
        Cursor cursor_;
        Row row_{};
        bool more_ = false;
    };
    Iterator begin() const { return Iterator{cursor()}; }
    std::default_sentinel_t end() const { return {}; }

private:
    Walk bounded(Selection::Bound Selection::*side, Selection::Bound bound) const {
        Walk narrowed = *this;
        narrowed.selection_.*side = std::move(bound);
        return narrowed;
    }
};

}  // namespace qev
