// A second stack on the same thread. The program under test runs on one, so that the test can go on, line by line,
// while the program waits inside its nested event loops.
#pragma once

#include <functional>
#include <memory>
#include <ucontext.h>

namespace qev {

class Fiber {
public:
    explicit Fiber(std::function<void()> body);

    // From outside: runs the body until it yields or ends.
    void resume();
    // From the body.
    void yield();

private:
    static constexpr std::size_t stack_size = 8 << 20;

    static void enter();

    std::function<void()> body_;
    std::unique_ptr<char[]> stack_;
    ucontext_t inside_{}, outside_{};
    const void* outside_stack_ = nullptr;
    std::size_t outside_stack_size_ = 0;
};

}  // namespace qev
