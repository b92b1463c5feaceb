// A scratch folder with a database of its own. PostgreSQL's server is that of PGHOST, PGPORT and PGUSER.
#pragma once

#include <QTemporaryDir>

#include "bench.h"

namespace qev::bench {

class Workplace {
public:
    // With no tables, or with a copy of those of `original`.
    explicit Workplace(Engine engine, const Workplace* original = nullptr);
    ~Workplace();

    Text path() const { return folder_.path(); }

private:
    QTemporaryDir folder_;
    Text server_database_;
};

}  // namespace qev::bench
