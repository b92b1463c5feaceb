#include "platform/tables/engine/row_spool.h"

#include <cstring>
#include <utility>

#include <QDate>

#include "platform/core/text.h"

namespace qev::engine {
namespace {

constexpr qsizetype chunk_bytes = 64 * 1024;
constexpr std::size_t chunks_in_memory = 128;
constexpr std::chrono::milliseconds idle_period{20};

// A text is held as the engine sent it: in UTF-8 or, for a number, in Latin-1. Before the rows of each width comes
// that width.
enum class Kind : qint64 { null, integer, date, utf8, latin1, width };

// The beginning of a packed cell.
struct Head {
    Kind kind;
    qint64 number;  // the value, the day, the length of the text that follows, or the width
};

Head head_at(const char* bytes) {
    Head head;
    std::memcpy(&head, bytes, sizeof head);
    return head;
}

void put_head(QByteArray& bytes, Kind kind, qint64 number) {
    const Head head{kind, number};
    bytes.append(reinterpret_cast<const char*>(&head), sizeof head);
}

void put_sent(QByteArray& bytes, Kind kind, const char* text, int length) {
    put_head(bytes, kind, length);
    bytes.append(text, length);
}

QVariant unpack(const char*& bytes) {
    const Head head = head_at(bytes);
    bytes += sizeof head;
    const auto [kind, number] = head;
    if (kind == Kind::null) return {};
    if (kind == Kind::integer) return number;
    if (kind == Kind::date) return QDate::fromJulianDay(number);
    const char* const start = std::exchange(bytes, bytes + number);
    if (kind == Kind::utf8) return Text::fromUtf8(start, number);
    return Text::fromLatin1(start, number);
}

}  // namespace

void RowSpool::set_columns(int columns) {
    put_head(filling_, Kind::width, columns);
}

void RowSpool::put_null() {
    put_head(filling_, Kind::null, 0);
}

void RowSpool::put_integer(qint64 number) {
    put_head(filling_, Kind::integer, number);
}

void RowSpool::put_date(qint64 julian_day) {
    put_head(filling_, Kind::date, julian_day);
}

// Cut after the character that follows the longest, which shows the cut, so that the rest never leaves the engine.
void RowSpool::put_utf8(const char* text, int length) {
    if (longest_text_ >= 0 && length > longest_text_) {
        int kept = 0;
        for (int characters = 0; kept < length; ++kept) {
            const bool starts_one = (static_cast<unsigned char>(text[kept]) & 0xC0) != 0x80;
            if (starts_one && ++characters > longest_text_ + 1) break;
        }
        length = kept;
    }
    put_sent(filling_, Kind::utf8, text, length);
}

void RowSpool::put_latin1(const char* text, int length) {
    put_sent(filling_, Kind::latin1, text, length);
}

bool RowSpool::end_row() {
    if (filling_.size() >= chunk_bytes) {
        flush();
        // Filled afresh to its size, rather than grown by copies.
        filling_.reserve(chunk_bytes + chunk_bytes / 4);
    }
    return !abandoned_;
}

void RowSpool::flush() {
    if (filling_.isEmpty()) return;
    const QByteArray bytes = std::exchange(filling_, {});
    const std::lock_guard guard{mutex_};
    chunks_.push_back(chunks_.size() < chunks_in_memory ? Chunk{bytes} : write_to_file(bytes));
    changed_.notify_one();
}

void RowSpool::close() {
    const std::lock_guard guard{mutex_};
    closed_ = true;
    changed_.notify_one();
}

bool RowSpool::next(std::vector<QVariant>& cells, const std::function<void()>& idle) {
    for (;;) {
        if ((!unread_ || unread_ == reading_.cend()) && !take_chunk(idle)) return false;
        const Head head = head_at(unread_);
        if (head.kind != Kind::width) break;
        columns_ = static_cast<int>(head.number);
        unread_ += sizeof head;
    }
    cells.resize(columns_);
    for (QVariant& cell : cells) cell = unpack(unread_);
    return true;
}

bool RowSpool::take_chunk(const std::function<void()>& idle) {
    std::unique_lock guard{mutex_};
    while (!changed_.wait_for(guard, idle_period, [this] { return closed_ || !chunks_.empty(); })) {
        guard.unlock();
        idle();
        guard.lock();
    }
    if (chunks_.empty()) return false;
    reading_ = chunks_.front().bytes.isEmpty() ? read_from_file(chunks_.front()) : chunks_.front().bytes;
    chunks_.pop_front();
    unread_ = reading_.cbegin();
    return true;
}

RowSpool::Chunk RowSpool::write_to_file(const QByteArray& bytes) {
    return {{}, file_.append(bytes), bytes.size()};
}

QByteArray RowSpool::read_from_file(const Chunk& chunk) {
    return file_.read(chunk.offset, chunk.size);
}

}  // namespace qev::engine
