#pragma once

#include <QtGlobal>

#include <span>

namespace simgen {

// SplitMix64: tiny, fast and fully specified here, so trees stay identical across Qt versions
// (QRandomGenerator's bounded() is not guaranteed to).
class Random
{
public:
    explicit Random(quint64 seed)
        : m_state(seed)
    {
    }

    quint64 next()
    {
        quint64 z = (m_state += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }

    // Inclusive range.
    int between(int low, int high) { return low + int(next() % quint64(high - low + 1)); }
    bool percent(int chance) { return between(1, 100) <= chance; }
    double unit() { return double(next() >> 11) / double(1ULL << 53); }
    // A fresh generator for one sub-tree, so adding content elsewhere does not shift it.
    Random fork() { return Random(next()); }

    template <typename T> const T& pick(std::span<const T> items) { return items[next() % items.size()]; }

private:
    quint64 m_state;
};

} // namespace simgen
