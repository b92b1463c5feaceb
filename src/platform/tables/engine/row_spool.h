// Carries the rows of a result from the thread that fetches them to the one that uses them.
//
// The fetcher never waits for the user of the rows, so the database is free again as soon as it can be: what does not
// fit in a few megabytes goes through a temporary file.
#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>

#include <QVariant>

#include "platform/core/scratch_file.h"

namespace qev::engine {

class RowSpool {
public:
    // Of a text longer than `longest_text` characters, only so much is kept as shows that it was longer; all of it
    // when negative.
    explicit RowSpool(int longest_text = -1) : longest_text_{longest_text} {}

    // The fetcher's side: it says how many cells the rows that follow have, puts each cell of a row, in the engine's
    // own form, then ends the row; `end_row` answers whether more are wanted. A number of decimals comes as its
    // digits, in Latin-1. The width travels with the rows, so that results of different widths can follow one another.
    void set_columns(int columns);
    void put_null();
    void put_integer(qint64 number);
    void put_date(qint64 julian_day);
    void put_utf8(const char* text, int length);
    void put_latin1(const char* text, int length);
    bool end_row();
    void flush();
    void close();

    // The user's side. `next` answers false after the last row, and calls `idle` now and then while it waits.
    bool next(std::vector<QVariant>& cells, const std::function<void()>& idle);
    void abandon() { abandoned_ = true; }
    bool abandoned() const { return abandoned_; }

private:
    struct Chunk {
        QByteArray bytes;  // empty while they are in the file
        qint64 offset = 0;
        qint64 size = 0;
    };

    Chunk write_to_file(const QByteArray& bytes);
    QByteArray read_from_file(const Chunk& chunk);
    bool take_chunk(const std::function<void()>& idle);

    // Each thread writes to a cache line of its own.
    alignas(64) QByteArray filling_;
    alignas(64) QByteArray reading_;
    const char* unread_ = nullptr;
    int columns_ = 0;  // of the rows being read
    int longest_text_;

    std::atomic<bool> abandoned_ = false;
    std::mutex mutex_;  // guards what follows
    std::condition_variable changed_;
    std::deque<Chunk> chunks_;
    ScratchFile file_;
    bool closed_ = false;
};

}  // namespace qev::engine
