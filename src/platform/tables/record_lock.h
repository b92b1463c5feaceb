// Record locks are not transactions. One is named by table and key (the row need not exist), never blocks a reader,
// belongs to the workstation, which may take it any number of times, and dies with its last handle or the process.
#pragma once

#include <memory>

namespace qev {

class RecordLock {
public:
    RecordLock() = default;
    explicit RecordLock(std::shared_ptr<void> hold) : hold_{std::move(hold)} {}

    explicit operator bool() const { return hold_ != nullptr; }
    void release() { hold_.reset(); }

private:
    std::shared_ptr<void> hold_;
};

}  // namespace qev
