#include "platform/exporting/written_apart.h"

namespace qev {
namespace {

// At most one batch is being written while the next is filled, so memory stays bounded however long the export.
constexpr std::size_t rows_in_a_batch = 2048;

}  // namespace

WrittenApart::WrittenApart(std::unique_ptr<RowWriter> writer)
    : writer_{std::move(writer)}, filling_(rows_in_a_batch), written_(rows_in_a_batch) {}

WrittenApart::~WrittenApart() {
    if (writing_.valid()) writing_.wait();
}

ExportRow& WrittenApart::new_row(std::size_t cells) {
    if (filled_ == rows_in_a_batch) hand_over();
    ExportRow& row = filling_[filled_++];
    row.assign(cells, std::nullopt);
    return row;
}

void WrittenApart::close() {
    hand_over();
    await_writing();
    writer_->close();
}

// The cells of rows written are let go on this thread, as their rows are filled again, where their memory came from.
void WrittenApart::hand_over() {
    await_writing();
    if (filled_ == 0) return;
    std::swap(written_, filling_);
    to_write_ = std::exchange(filled_, 0);
    writing_ = std::async(std::launch::async, [this] {
        for (std::size_t row = 0; row < to_write_; ++row) writer_->write(written_[row]);
    });
}

void WrittenApart::await_writing() {
    if (writing_.valid()) writing_.get();
}

}  // namespace qev
