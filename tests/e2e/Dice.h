#pragma once

#include <cmath>
#include <initializer_list>
#include <iterator>
#include <random>

/// Random choices that follow from a seed.
class Dice
{
public:
    explicit Dice(unsigned seed)
        : engine_(seed)
    {}

    /// Both limits are included.
    int between(int low, int high) { return std::uniform_int_distribution(low, high)(engine_); }
    bool oneIn(int count) { return between(1, count) == 1; }

    /// Favours the limits themselves, and otherwise makes every order of magnitude equally likely.
    int awkward(int low, int high)
    {
        if (oneIn(4))
            return pick({low, high});
        const double span = static_cast<double>(high) - low + 1;
        return low + static_cast<int>(std::pow(span, std::uniform_real_distribution()(engine_))) - 1;
    }

    /// There must be at least one item.
    template <typename Items>
    auto pick(const Items& items)
    {
        return *std::next(std::begin(items), between(0, static_cast<int>(std::size(items)) - 1));
    }
    template <typename Item>
    Item pick(std::initializer_list<Item> items)
    {
        return pick<std::initializer_list<Item>>(items);
    }

private:
    std::mt19937 engine_;
};
