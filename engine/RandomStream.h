// One deterministic stream of random numbers (PCG32). The same seed gives the same sequence
// on every machine and compiler: the distributions are our own, not the standard library's,
// whose results differ between implementations.
#pragma once
#include <cmath>
#include <cstdint>
#include <iterator>
#include <utility>

namespace Engine {

class RandomStream {
public:
    explicit RandomStream(std::uint64_t seed = 0) { Seed(seed); }

    void Seed(std::uint64_t seed);

    /// 32 uniform random bits.
    std::uint32_t NextUInt();

    /// A float in [0, 1]; both ends can come out.
    float Value();

    /// A float in [min, max]; both ends can come out, exactly.
    float Range(float min, float max) { return std::lerp(min, max, Value()); }

    /// An int in [min, maxExclusive); yields min when the range is empty.
    int Range(int min, int maxExclusive);

    /// An index in [0, count); yields 0 when count <= 0.
    int Index(int count) { return Range(0, count); }

    /// Fisher-Yates, walking from the last element down.
    template <typename It>
    void Shuffle(It first, It last) {
        auto n = static_cast<int>(std::distance(first, last));
        for (int i = n - 1; i > 0; --i) {
            int j = Range(0, i + 1);
            using std::swap;
            swap(*(first + i), *(first + j));
        }
    }

    template <typename Container>
    void Shuffle(Container& items) {
        Shuffle(std::begin(items), std::end(items));
    }

private:
    /// An unbiased value in [0, bound), bound > 0.
    std::uint32_t Below(std::uint32_t bound);

    std::uint64_t _state = 0;
    std::uint64_t _increment = 1;
};

}  // namespace Engine
