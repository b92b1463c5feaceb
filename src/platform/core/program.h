// Programs call one another by name. A Program is that name with its signature; the Registry binds it to code.
#pragma once

#include <functional>

#include "platform/core/value.h"
#include "platform/core/workstation.h"

namespace qev {

enum class ProgramKind { form, panel, prompt, report, exporter, procedure };

// Where a printout goes: "SCR", "PRN" or "FIL".
enum class Output { screen, printer, file };

struct ProgramName {
    const char* name;
    ProgramKind kind;
    bool launchable = true;  // false: only other programs may call it, never a menu option
};

// The std::function bound to a name. An absent or unknown name is a Failure.
const void* bound_code(const Workstation& ws, const ProgramName& program);

template <class Signature>
struct Program;

template <class... Parameters>
struct Program<void(Parameters...)> : ProgramName {
    using Code = void(Workstation&, Parameters...);

    void operator()(Workstation& ws, Parameters... arguments) const {
        (*static_cast<const std::function<Code>*>(bound_code(ws, *this)))(ws, std::forward<Parameters>(arguments)...);
    }
};

// Runs what a menu option names (trimmed, in any case) with blank arguments. Only registered names ever run.
void launch(Workstation& ws, const Text& name);
// Fails as `launch` would, without running anything.
void require_installed(const Workstation& ws, const Text& name);

}  // namespace qev
