// A person at the keyboard, on a thread of his own. His keys reach the main window as a keyboard's do: the window
// system queues them, and the program takes them in wherever it lets events in, whatever it is doing meanwhile. As
// on an X display, the toolkit's input method is offered each key as it is taken in, before the key is queued for the
// window, and takes those of any field that asks for it. A letter with an accent is typed as on a Latin American
// keyboard, the dead key and then the letter.
//
//   Typist typist{clerk};
//   typist.type("1234\n").key("Alt+C");
//
// Each call returns at once; the keys go in order, one after the other, as fast as a clerk types ahead.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

#include <QKeyCombination>

#include "platform/core/text.h"

class QSocketNotifier;
class QWindow;

namespace qev {

class Clerk;
class StandingClock;

class Typist {
public:
    explicit Typist(Clerk& clerk);
    Typist(const Typist&) = delete;
    Typist& operator=(const Typist&) = delete;
    // Once every key has been typed.
    ~Typist();

    // In `text`, \t is Tab and \n is Enter; á, é, í, ó, ú, their capitals and ü are a dead key and the letter.
    Typist& type(const Text& text);
    // "Alt+C", "Esc", "F6", "´" (the dead key of the acute accent), "Control" (pressed and let go alone).
    Typist& key(const Text& name);
    // Runs on the typist's thread, in order with the keys, such as waiting for what he sees before he goes on.
    Typist& then(std::function<void()> step);
    // The window system's clock moves on by `span` before the next key, as when he reads what he sees. Nothing else
    // waits for it.
    Typist& after(std::chrono::milliseconds span);
    // The keys typed from here on are still on their way to the program, as on a slow display, until the program asks
    // the window system for its time, which brings in whatever was typed before, or the typist lets them through.
    Typist& held_back();
    Typist& let_through();
    // Whether every key and step so far has been done.
    bool is_done();
    // Whether, moreover, the program has taken in every key: none waits in the window system. From the window's thread.
    bool is_taken_in();

private:
    // A key as the keyboard sends it: its code, its symbol in the keyboard's map, and its text.
    struct Stroke {
        QKeyCombination combination;
        std::uint32_t symbol;
        Text text;
        std::uint32_t time;
    };

    void work();
    void press(QKeyCombination combination, std::uint32_t symbol, const Text& text);
    void take_in();
    void signal();

    QWindow* window_;
    StandingClock& clock_;
    std::mutex mutex_;
    std::condition_variable more_;
    std::deque<std::function<void()>> steps_;
    bool busy_ = false;
    bool ending_ = false;
    // The keys that the window system has not handed to the toolkit yet, and the signal that more have come.
    std::deque<Stroke> wire_;
    bool holding_back_ = false;
    int signal_;
    std::unique_ptr<QSocketNotifier> arrival_;
    std::thread thread_;
};

}  // namespace qev
