// Hands the rows of an export to its writer on a thread of its own, a batch at a time, so that a long export is
// formatted and written while its next rows are made.
#pragma once

#include <future>

#include "platform/exporting/row_writer.h"

namespace qev {

class WrittenApart {
public:
    explicit WrittenApart(std::unique_ptr<RowWriter> writer);
    WrittenApart(const WrittenApart&) = delete;
    WrittenApart& operator=(const WrittenApart&) = delete;
    // Left before its close, by a failure or a cancel, it only waits for its thread.
    ~WrittenApart();

    // The row to fill next, of `cells` empty cells. It is written with its batch, once the batch is full, or at the
    // close. What failed in the batch before is thrown here, or by `close`.
    ExportRow& new_row(std::size_t cells);
    void close();

private:
    void hand_over();
    void await_writing();

    std::unique_ptr<RowWriter> writer_;
    // Rows are filled in place, so that the cells of each are made anew without making the row itself anew.
    std::vector<ExportRow> filling_, written_;
    std::size_t filled_ = 0, to_write_ = 0;
    std::future<void> writing_;
};

}  // namespace qev
