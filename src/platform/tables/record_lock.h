// Record locks are not transactions. One is named by table and key (the row need not exist), never blocks a reader,
// belongs to the workstation, which may take it any number of times, and dies with its last handle or the process.
#pragma once

#include <memory>

namespace qev {

class RecordLock {
public:
    // What a lock and its copies share. A write undone while its clerk was asked lets go of what it took before its
    // handles go, and they no longer hold it.
    struct Hold {
        virtual ~Hold() = default;
        bool let_go = false;
    };

    RecordLock() = default;
    explicit RecordLock(std::shared_ptr<Hold> hold) : hold_{std::move(hold)} {}

    explicit operator bool() const { return hold_ != nullptr && !hold_->let_go; }
    void release() { hold_.reset(); }

private:
    std::shared_ptr<Hold> hold_;
};

}  // namespace qev
