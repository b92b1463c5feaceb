// Where finished printouts go.
#pragma once

namespace qev {

class Printer {
public:
    virtual ~Printer() = default;
};

}  // namespace qev
