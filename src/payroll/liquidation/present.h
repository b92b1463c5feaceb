// Whether a program that the consoles call is there, before they write the audit row of its call.
#pragma once

#include "platform/core/program.h"

namespace qev {

// Fails as calling `program` would when it is absent, without running it.
inline void require_present(const Workstation& ws, const ProgramName& program) {
    bound_code(ws, program);
}

}  // namespace qev
