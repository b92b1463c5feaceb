// Columns over typed rows: what an export and a listing have in common.
#pragma once

#include <deque>
#include <memory>

#include "platform/printing/source.h"

namespace qev {

struct DataColumn {
    Text caption;
    FieldType type;
    RowReader read;
    // These two concern only a printed listing.
    Text print_mask;
    bool totalled = false;

    DataColumn& mask(Text picture) {
        print_mask = std::move(picture);
        return *this;
    }
    DataColumn& total() {
        totalled = true;
        return *this;
    }
};

using DataColumns = std::deque<DataColumn>;

// The type that its table declares or, for a member of any other struct, a usual one: number(15, 2) for a Decimal.
FieldType column_type_of(const Member& member);
// Amounts are shown with their thousands apart; codes and rates are not.
bool is_amount(FieldType type);

class RowSink {
public:
    virtual ~RowSink() = default;

    virtual bool add(const void* row) = 0;
    virtual void finish() = 0;
};

// Declare the columns; then either `run`, or `add` each row and `finish`.
template <class Row>
class Tabulation {
public:
    template <class T>
    DataColumn& column(Text caption, T Row::*member) {
        return column(std::move(caption), member, column_type_of(member));
    }
    template <SourceOf<Row> Source>
    DataColumn& column(Text caption, Source source, FieldType type) {
        return columns_.emplace_back(DataColumn{std::move(caption), type, reader_of<Row>(std::move(source))});
    }

    // Answers whether to go on: false once the user has cancelled. A printout still shows the rows so far, marked as
    // incomplete, while an export leaves no file.
    bool add(const Row& row) { return sink().add(&row); }
    void finish() { sink().finish(); }

    // The rows of a walk, a vector or any other range.
    void run(const auto& rows) {
        for (const Row& row : rows) {
            if (!add(row)) break;
        }
        finish();
    }

protected:
    ~Tabulation() = default;

private:
    virtual std::unique_ptr<RowSink> open(const DataColumns& columns) = 0;

    RowSink& sink() {
        if (!sink_) sink_ = open(columns_);
        return *sink_;
    }

    DataColumns columns_;
    std::unique_ptr<RowSink> sink_;
};

}  // namespace qev
