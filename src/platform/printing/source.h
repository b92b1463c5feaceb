// How printouts and exports get a value out of a row whose type they do not know.
#pragma once

#include <functional>
#include <optional>

#include "platform/core/value.h"

namespace qev {

// A pointer to a member of Row, or a function of a Row. It may give a std::optional: nothing leaves the place empty.
template <class Source, class Row>
concept SourceOf = std::is_convertible_v<std::invoke_result_t<const Source&, const Row&>, std::optional<Value>>;

using RowReader = std::function<std::optional<Value>(const void* row)>;

template <class Row, SourceOf<Row> Source>
RowReader reader_of(Source source) {
    return [source](const void* row) -> std::optional<Value> {
        return std::invoke(source, *static_cast<const Row*>(row));
    };
}

}  // namespace qev
