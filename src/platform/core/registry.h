// Binds the names of programs to code. One registry serves menus, typed calls, tests and qev-call.
#pragma once

#include <map>
#include <memory>
#include <string_view>

#include "platform/core/program.h"
#include "platform/core/text_call.h"

namespace qev {

class Registry {
public:
    // `suite` is a stand-in of ours for a program of the rest of the suite.
    enum class Origin { own, suite, absent };

    struct Entry : ProgramName {
        Origin origin;
    };

    // Binding a name again replaces its code.
    template <class... Parameters>
    void bind(const Program<void(Parameters...)>& program, Origin origin,
              std::function<typename Program<void(Parameters...)>::Code> code) {
        store(program, origin, std::make_shared<decltype(code)>(std::move(code)), &call_with_text<Parameters...>);
    }
    void absent(const ProgramName& program);

    // By name.
    std::vector<Entry> entries() const;

    // Runs any installed program, launchable or not, and answers what it left in its by-reference parameters.
    std::vector<Text> call(Workstation& ws, const Text& name, std::vector<Text> arguments = {}) const;

private:
    friend const void* bound_code(const Workstation& ws, const ProgramName& program);
    friend void require_installed(const Workstation& ws, const Text& name);

    using TextCaller = void (*)(const void* code, Workstation& ws, TextCall& call);

    struct Binding {
        Entry entry;
        std::shared_ptr<const void> code;
        TextCaller caller;
    };

    void store(const ProgramName& program, Origin origin, std::shared_ptr<const void> code, TextCaller caller);
    const Binding& installed(const Text& name) const;

    template <class T>
    static void read(TextCall& call, T& variable) {
        if constexpr (requires { call.read(variable); }) {
            call.read(variable);
        } else {
            call.read_other_type();
        }
    }

    template <class Parameter, class T>
    static void add_result(TextCall& call, T& variable) {
        if constexpr (std::is_same_v<Parameter, T&> && requires { call.add_result(variable); }) {
            call.add_result(variable);
        }
    }

    // Made once for each signature, however many programs share it.
    template <class... Parameters>
    static void call_with_text(const void* code, Workstation& ws, TextCall& call) {
        if constexpr ((std::is_default_constructible_v<std::remove_cvref_t<Parameters>> && ...)) {
            const auto& function = *static_cast<const std::function<void(Workstation&, Parameters...)>*>(code);
            [&](std::remove_cvref_t<Parameters>... variables) {
                (read(call, variables), ...);
                call.require_all_read();
                function(ws, std::forward<Parameters>(variables)...);
                (add_result<Parameters>(call, variables), ...);
            }(std::remove_cvref_t<Parameters>()...);
        } else {
            refuse("Sólo otro programa puede llamar a éste");
        }
    }

    std::map<std::string_view, Binding> bindings_;
};

}  // namespace qev
