// What a field can hold, and the means by which tables, screens and reports reach a field without knowing its row.
#pragma once

#include <cstddef>
#include <typeinfo>
#include <vector>

#include "platform/core/date.h"
#include "platform/core/decimal.h"

namespace qev {

enum class ValueKind { number, text, date };

struct FieldType {
    ValueKind kind = ValueKind::text;
    int width = 0;  // of a number, counts the sign and the point; 0 for a text of any length
    int decimals = 0;
};

constexpr FieldType number(int width, int decimals = 0) {
    return {ValueKind::number, width, decimals};
}
constexpr FieldType text(int width) {
    return {ValueKind::text, width};
}
constexpr FieldType long_text() {
    return {ValueKind::text, 0};
}
constexpr FieldType date() {
    return {ValueKind::date, 10};
}

// A number, a text or a date. Asking for another kind than it holds gives that kind's blank.
class Value {
public:
    Value() = default;
    template <std::integral Integer>
    Value(Integer whole) : Value{Decimal{whole}} {}
    Value(Decimal number) : kind_{ValueKind::number}, number_{number} {}
    Value(Date date) : kind_{ValueKind::date}, date_{date} {}
    Value(Text text) : text_{std::move(text)} {}
    Value(const char* text) : text_{text} {}

    static Value blank(FieldType type);

    ValueKind kind() const { return kind_; }
    Decimal number() const { return number_; }
    std::int64_t integer() const;
    Date date() const { return date_; }
    const Text& text() const { return text_; }

    // Zero, the empty date, or only blanks.
    bool is_blank() const;
    bool fits(FieldType type) const;
    // "-12.50", "31/12/2026" ("" for the empty date), or the text itself.
    Text plain_text() const;

    // As the tables order them: texts by code point, without their trailing blanks.
    std::weak_ordering operator<=>(const Value& other) const;
    bool operator==(const Value& other) const { return (*this <=> other) == 0; }

private:
    ValueKind kind_ = ValueKind::text;
    Date date_;
    Decimal number_;
    Text text_;
};

using Values = std::vector<Value>;

// A reference to a variable of one of the five types that fields have.
class Slot {
public:
    enum class Storage { int32, int64, decimal, date, text };

    Slot(int& variable) : Slot{&variable, Storage::int32} {}
    Slot(std::int64_t& variable) : Slot{&variable, Storage::int64} {}
    Slot(Decimal& variable) : Slot{&variable, Storage::decimal} {}
    Slot(Date& variable) : Slot{&variable, Storage::date} {}
    Slot(Text& variable) : Slot{&variable, Storage::text} {}
    Slot(void* address, Storage storage) : address_{address}, storage_{storage} {}

    Value get() const;
    void set(const Value& value) const;
    void clear() const;

    ValueKind kind() const;
    void* address() const { return address_; }
    Storage storage() const { return storage_; }
    bool operator==(const Slot&) const = default;

private:
    void* address_;
    Storage storage_;
};

// A pointer to a data member, such as &Sector::cod_sector, with the row's type erased.
class Member {
public:
    template <class Row, class T>
    Member(T Row::*pointer) : row_type_{&typeid(Row)} {
        Row& row = specimen<Row>();
        const Slot slot{row.*pointer};
        offset_ = static_cast<char*>(slot.address()) - reinterpret_cast<char*>(&row);
        storage_ = slot.storage();
    }

    Slot in(void* row) const { return {static_cast<char*>(row) + offset_, storage_}; }
    Value of(const void* row) const { return in(const_cast<void*>(row)).get(); }

    const std::type_info& row_type() const { return *row_type_; }
    Slot::Storage storage() const { return storage_; }
    bool operator==(const Member& other) const { return offset_ == other.offset_ && *row_type_ == *other.row_type_; }

private:
    template <class Row>
    static Row& specimen() {
        static Row row{};
        return row;
    }

    const std::type_info* row_type_;
    std::ptrdiff_t offset_;
    Slot::Storage storage_;
};

// A member that the compiler knows to be one of Row's.
template <class Row>
struct MemberOf : Member {
    template <class T>
    MemberOf(T Row::*pointer) : Member{pointer} {}
};

}  // namespace qev
