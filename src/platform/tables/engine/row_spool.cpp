#include "platform/tables/engine/row_spool.h"

#include <cmath>
#include <cstring>
#include <utility>

#include <QDate>
#include <QSqlRecord>

#include "platform/core/failure.h"

namespace qev::engine {
namespace {

constexpr qsizetype chunk_bytes = 64 * 1024;
constexpr std::size_t chunks_in_memory = 128;
constexpr std::chrono::milliseconds idle_period{20};

const char* const no_room = "No se pudo usar un archivo temporal. Verifique el espacio en el disco.";

enum class Kind : qint64 { null, integer, date, text };

// The beginning of a packed cell.
struct Head {
    Kind kind;
    qint64 number;  // the value, the day, or the length of the text that follows
};

void put_head(QByteArray& bytes, Kind kind, qint64 number) {
    const Head head{kind, number};
    bytes.append(reinterpret_cast<const char*>(&head), sizeof head);
}

void put_text(QByteArray& bytes, const Text& text) {
    put_head(bytes, Kind::text, text.size());
    bytes.append(reinterpret_cast<const char*>(text.constData()), text.size() * qsizetype{sizeof(QChar)});
}

// Every cell of a result passes here, so the usual kinds are read as they are held rather than converted.
void pack(QByteArray& bytes, const QVariant& cell) {
    if (cell.isNull()) return put_head(bytes, Kind::null, 0);
    switch (cell.typeId()) {
    case QMetaType::QString: return put_text(bytes, *static_cast<const Text*>(cell.constData()));
    case QMetaType::LongLong: return put_head(bytes, Kind::integer, *static_cast<const qlonglong*>(cell.constData()));
    case QMetaType::Int: return put_head(bytes, Kind::integer, *static_cast<const int*>(cell.constData()));
    case QMetaType::Bool:
    case QMetaType::ULongLong: return put_head(bytes, Kind::integer, cell.toLongLong());
    case QMetaType::Double: return put_head(bytes, Kind::integer, std::llround(cell.toDouble()));
    case QMetaType::QDate:
        return put_head(bytes, Kind::date, static_cast<const QDate*>(cell.constData())->toJulianDay());
    default: return put_text(bytes, cell.toString());
    }
}

QVariant unpack(const char*& bytes) {
    Head head;
    std::memcpy(&head, bytes, sizeof head);
    bytes += sizeof head;
    const auto [kind, number] = head;
    if (kind == Kind::null) return {};
    if (kind == Kind::integer) return number;
    if (kind == Kind::date) return QDate::fromJulianDay(number);
    const Text text{reinterpret_cast<const QChar*>(bytes), number};
    bytes += number * qint64{sizeof(QChar)};
    return text;
}

}  // namespace

bool RowSpool::add(const QSqlQuery& query) {
    if (abandoned_) return false;
    if (columns_ == 0) columns_ = query.record().count();
    for (int column = 0; column < columns_; ++column) pack(filling_, query.value(column));
    if (filling_.size() >= chunk_bytes) flush();
    return true;
}

void RowSpool::flush() {
    if (filling_.isEmpty()) return;
    const QByteArray bytes = std::exchange(filling_, {});
    // Filled afresh to its size, rather than grown by copies.
    filling_.reserve(chunk_bytes + chunk_bytes / 4);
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
    if ((!unread_ || unread_ == reading_.cend()) && !take_chunk(idle)) return false;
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
    if (!file_) require(file_.emplace().open(), no_room);
    const qint64 offset = file_->size();
    require(file_->seek(offset) && file_->write(bytes) == bytes.size() && file_->flush(), no_room);
    return {{}, offset, bytes.size()};
}

QByteArray RowSpool::read_from_file(const Chunk& chunk) {
    const QByteArray bytes = file_->seek(chunk.offset) ? file_->read(chunk.size) : QByteArray{};
    require(bytes.size() == chunk.size, no_room);
    return bytes;
}

}  // namespace qev::engine
