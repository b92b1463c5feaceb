/*
 * Switches between two stacks on one thread: resume() enters the body where it last left off, and
 * yield() goes back to the resume() that let it in.
 */
#include "support/fiber.h"

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/common_interface_defs.h>
#endif

namespace qev {
namespace {

// enter() takes no argument, so resume() leaves its fiber here.
Fiber* starting = nullptr;

// AddressSanitizer must be told of every change of stack.
#ifdef __SANITIZE_ADDRESS__
constexpr auto begin_switch = __sanitizer_start_switch_fiber;
constexpr auto end_switch = __sanitizer_finish_switch_fiber;
#else
void begin_switch(void**, const void*, std::size_t) {}
void end_switch(void*, const void**, std::size_t*) {}
#endif

}  // namespace

Fiber::Fiber(std::function<void()> body)
    : body_{std::move(body)}, stack_{std::make_unique_for_overwrite<char[]>(stack_size)} {
    getcontext(&inside_);
    inside_.uc_stack.ss_sp = stack_.get();
    inside_.uc_stack.ss_size = stack_size;
    // When the body ends, enter() returns, and this link leads back into the latest resume().
    inside_.uc_link = &outside_;
    makecontext(&inside_, enter, 0);
}

void Fiber::enter() {
    Fiber& self = *starting;
    end_switch(nullptr, &self.outside_stack_, &self.outside_stack_size_);
    self.body_();
    // Null, with no place to save to, tells the sanitizer that this stack is left for good.
    begin_switch(nullptr, self.outside_stack_, self.outside_stack_size_);
}

void Fiber::resume() {
    starting = this;
    void* saved = nullptr;
    begin_switch(&saved, stack_.get(), stack_size);
    swapcontext(&outside_, &inside_);
    end_switch(saved, nullptr, nullptr);
}

void Fiber::yield() {
    void* saved = nullptr;
    begin_switch(&saved, outside_stack_, outside_stack_size_);
    swapcontext(&inside_, &outside_);
    end_switch(saved, &outside_stack_, &outside_stack_size_);
}

}  // namespace qev
