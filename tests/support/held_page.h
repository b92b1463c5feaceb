// A page that a copy of the log writes into a SQLite company's file, held there until the test lets it go: so that a
// test tells a copy stopped in the middle from one that went on to its end, without timing either.
//
// While a HeldPage lives, the connections that open reach their files through a layer of its own, which counts the
// pages written into a file named qev.sqlite; once asked, it holds the next of them until the test lets it go, or
// until a connection is interrupted (sqlite3_interrupt, which the tests' program takes over and passes on). A copy
// looks between two pages whether it was interrupted: one interrupted writes the page held and stops, one that was
// not writes every page of the log. One at a time in the process, opened before the connections that it is to see.
#pragma once

#include <condition_variable>
#include <mutex>

namespace qev {

class HeldPage {
public:
    HeldPage();
    HeldPage(const HeldPage&) = delete;
    HeldPage& operator=(const HeldPage&) = delete;
    // Once the connections that it saw have closed.
    ~HeldPage();

    // The next page written into the file is held, and the pages are counted from it.
    void hold_the_next();
    bool is_holding() const;
    // Returns once a page is held.
    void wait_until_holding() const;
    // The page held goes on, and so do all those after it.
    void let_go();
    // How many pages were written, or are being written, since hold_the_next.
    int written() const;

private:
    friend struct PageLayer;
    // As each page is written into the company's file.
    void on_page();

    mutable std::mutex mutex_;
    mutable std::condition_variable changed_;
    bool to_hold_ = false, holding_ = false;
    int written_ = 0;
};

}  // namespace qev
