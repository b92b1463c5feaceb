// The file formats of an export. Each writes its rows as they come, in constant memory.
#pragma once

#include <memory>
#include <optional>

#include "platform/core/value.h"

namespace qev {

class OutputFile;

struct RowSetLayout {
    struct Attribute {
        Text name;
        FieldType type;
    };

    Text header, title, comment;
    std::vector<Attribute> attributes;
};

// A cell for each attribute; one without a value is empty.
using ExportRow = std::vector<std::optional<Value>>;

class RowWriter {
public:
    virtual ~RowWriter() = default;

    virtual void write(const ExportRow& row) = 0;
    // Leaves the file complete, ready to be committed.
    virtual void close() = 0;
};

// RFC 4180 in UTF-8. The names are the first row, so the header, title and comment are left out.
std::unique_ptr<RowWriter> csv_writer(OutputFile& file, const RowSetLayout& layout);
// Goes on to a further sheet after so many rows, headings included.
std::unique_ptr<RowWriter> xlsx_writer(OutputFile& file, const RowSetLayout& layout, int rows_per_sheet = 1'048'576);

}  // namespace qev
