// Another party that holds the writers' turn of the company's database until the test lets go: on one machine the
// sqlite3 tool, in the middle of its write; on a server, the administrator's connection, holding the turn's own lock.
#pragma once

#include <memory>

#include "support/test_folder.h"

namespace qev {

class ServerAdministrator;

class TurnHolder {
public:
    // Returns once the turn is held.
    explicit TurnHolder(const TestFolder& folder);
    TurnHolder(const TurnHolder&) = delete;
    TurnHolder& operator=(const TurnHolder&) = delete;
    ~TurnHolder();

    void let_go();

private:
    std::unique_ptr<ServerAdministrator> server_;
    int to_tool_ = -1;
    pid_t tool_ = 0;
};

}  // namespace qev
