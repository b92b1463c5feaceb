/*
 * Keeps the table from program names to code and runs programs from it. Typed calls from other
 * programs take the bare code through bound_code, while launch and Registry::call go by text,
 * through the caller stored beside it. Both ways look the name up in `installed`, which refuses
 * unknown and absent ones alike.
 */
#include "platform/core/registry.h"

namespace qev {
namespace {

[[noreturn]] void not_installed(const Text& name) {
    refuse("Programa no instalado: " + name.trimmed());
}

}  // namespace

void Registry::absent(const ProgramName& program) {
    // The null code and caller are never reached, since `installed` refuses this origin first.
    store(program, Origin::absent, nullptr, nullptr);
}

std::vector<Registry::Entry> Registry::entries() const {
    std::vector<Entry> all;
    for (const auto& [name, binding] : bindings_) all.push_back(binding.entry);
    return all;
}

std::vector<Text> Registry::call(Workstation& ws, const Text& name, std::vector<Text> arguments) const {
    const Binding& binding = installed(name);
    TextCall call{std::move(arguments), ws.today()};
    binding.caller(binding.code.get(), ws, call);
    return call.results();
}

void Registry::store(const ProgramName& program, Origin origin, std::shared_ptr<const void> code, TextCaller caller) {
    // The key is a view of program.name, whose characters must outlive the registry.
    bindings_.insert_or_assign(program.name, Binding{{program, origin}, std::move(code), caller});
}

const Registry::Binding& Registry::installed(const Text& name) const {
    // " PUSPUSU " is looked up as "puspusu", so names must be bound in lower case to be found.
    const auto found = bindings_.find(name.trimmed().toLower().toStdString());
    if (found == bindings_.end() || found->second.entry.origin == Origin::absent) not_installed(name);
    return found->second;
}

const void* bound_code(const Workstation& ws, const ProgramName& program) {
    return ws.programs.installed(program.name).code.get();
}

void require_installed(const Workstation& ws, const Text& name) {
    if (!ws.programs.installed(name).entry.launchable) not_installed(name);
}

void launch(Workstation& ws, const Text& name) {
    require_installed(ws, name);
    ws.programs.call(ws, name);
}

}  // namespace qev
