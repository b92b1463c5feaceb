// Chance that a seed repeats, with any standard library.
#pragma once

#include <random>

namespace qev {

class Dice {
public:
    explicit Dice(std::seed_seq& seed) : engine_{seed} {}

    int below(std::ptrdiff_t bound) { return static_cast<int>(engine_() % bound); }
    bool one_in(int times) { return below(times) == 0; }
    const auto& among(const auto& all) { return std::data(all)[below(std::ssize(all))]; }

private:
    std::mt19937 engine_;
};

}  // namespace qev
