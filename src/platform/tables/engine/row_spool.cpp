#include "platform/tables/engine/row_spool.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <libpq-fe.h>
#include <utility>

#include <QDate>
#include <QSqlRecord>
#include <QSqlResult>

#include "platform/core/failure.h"
#include "platform/tables/engine/server_types.h"

namespace qev::engine {
namespace {

constexpr qsizetype chunk_bytes = 64 * 1024;
constexpr std::size_t chunks_in_memory = 128;
constexpr std::chrono::milliseconds idle_period{20};

// A text is held in UTF-16, or as a server sent it, in UTF-8 or, for a number, in Latin-1.
enum class Kind : qint64 { null, integer, date, text, utf8, latin1 };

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
    const char* const start = std::exchange(bytes, bytes + number * (kind == Kind::text ? qint64{sizeof(QChar)} : 1));
    if (kind == Kind::utf8) return Text::fromUtf8(start, number);
    if (kind == Kind::latin1) return Text::fromLatin1(start, number);
    return Text{reinterpret_cast<const QChar*>(start), number};
}

// A server's result in the driver's own form: its cells as the server sent them, in text.
const PGresult* sent_result(const QSqlQuery& query) {
    const QVariant handle = query.result()->handle();
    // The driver names the type as libpq declares it.
    if (!handle.isValid() || qstrcmp(handle.typeName(), "pg_result*") != 0) return nullptr;
    return *static_cast<PGresult* const*>(handle.constData());
}

// How the driver would read a column of each type that a result commonly holds; the others are read through it.
enum class Sent { other, integer, date, utf8, latin1 };

Sent sent_kind(int type, QSql::NumericalPrecisionPolicy precision) {
    switch (type) {
    case server_type::int8:
    case server_type::int2:
    case server_type::int4: return Sent::integer;
    case server_type::text:
    case server_type::bpchar:
    case server_type::varchar: return Sent::utf8;
    case server_type::date: return Sent::date;
    case server_type::numeric: return precision == QSql::HighPrecision ? Sent::latin1 : Sent::other;
    default: return Sent::other;
    }
}

// Digits from `at` on, `count` of them; -1 unless they all are.
int digits_at(const char* text, int at, int count) {
    int number = 0;
    for (const char* digit = text + at; digit < text + at + count; ++digit) {
        if (*digit < '0' || *digit > '9') return -1;
        number = number * 10 + (*digit - '0');
    }
    return number;
}

// The day of a date in ISO form, as the driver reads it: a day that is no date (an infinity) is an invalid one.
qint64 julian_day(const char* text, int length) {
    if (length == 10 && text[4] == '-' && text[7] == '-') {
        const int year = digits_at(text, 0, 4), month = digits_at(text, 5, 2), day = digits_at(text, 8, 2);
        if (year >= 0 && month >= 0 && day >= 0) return QDate{year, month, day}.toJulianDay();
    }
    return (length == 0 ? QDate{} : QDate::fromString(Text::fromLatin1(text, length), Qt::ISODate)).toJulianDay();
}

void put_sent(QByteArray& bytes, Kind kind, const char* text, int length) {
    put_head(bytes, kind, length);
    bytes.append(text, length);
}

}  // namespace

bool RowSpool::add(const QSqlQuery& query) {
    if (abandoned_) return false;
    if (columns_ == 0) columns_ = query.record().count();
    for (int column = 0; column < columns_; ++column) pack(filling_, query.value(column));
    if (filling_.size() >= chunk_bytes) flush();
    return true;
}

void RowSpool::put_null() {
    put_head(filling_, Kind::null, 0);
}

void RowSpool::put_integer(qint64 number) {
    put_head(filling_, Kind::integer, number);
}

void RowSpool::put_utf8(const char* text, int length) {
    put_sent(filling_, Kind::utf8, text, length);
}

bool RowSpool::end_row() {
    if (filling_.size() >= chunk_bytes) flush();
    return !abandoned_;
}

// Most cells are packed as the server sent them, with no value made of them on the way: the user's side makes it.
int RowSpool::add_all(QSqlQuery& query) {
    const PGresult* const sent = sent_result(query);
    if (!sent) {
        int rows = 0;
        while (query.next() && add(query)) ++rows;
        return rows;
    }
    if (columns_ == 0) columns_ = PQnfields(sent);
    std::vector<Sent> kinds;
    for (int column = 0; column < columns_; ++column)
        kinds.push_back(sent_kind(static_cast<int>(PQftype(sent, column)), query.numericalPrecisionPolicy()));
    const int rows = PQntuples(sent);
    for (int row = 0; row < rows; ++row) {
        if (abandoned_ || !query.next()) return row;
        for (int column = 0; column < columns_; ++column) {
            if (PQgetisnull(sent, row, column)) {
                put_head(filling_, Kind::null, 0);
                continue;
            }
            const char* const text = PQgetvalue(sent, row, column);
            const int length = PQgetlength(sent, row, column);
            switch (kinds[column]) {
            case Sent::integer: {
                qint64 number = 0;
                std::from_chars(text, text + length, number);
                put_head(filling_, Kind::integer, number);
                break;
            }
            case Sent::date: put_head(filling_, Kind::date, julian_day(text, length)); break;
            case Sent::utf8: put_sent(filling_, Kind::utf8, text, length); break;
            case Sent::latin1: put_sent(filling_, Kind::latin1, text, length); break;
            case Sent::other: pack(filling_, query.value(column));
            }
        }
        if (filling_.size() >= chunk_bytes) flush();
    }
    return rows;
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
    return {{}, file_.append(bytes), bytes.size()};
}

QByteArray RowSpool::read_from_file(const Chunk& chunk) {
    return file_.read(chunk.offset, chunk.size);
}

}  // namespace qev::engine
