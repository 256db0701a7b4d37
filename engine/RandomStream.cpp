#include "engine/RandomStream.h"

namespace Engine {

void RandomStream::Seed(std::uint64_t seed) {
    // The stream selector comes from the seed too, so nearby seeds give unrelated streams.
    std::uint64_t z = seed + 0x9E3779B97F4A7C15ull;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    _increment = ((z ^ (z >> 31)) << 1) | 1u;
    _state = 0;
    NextUInt();
    _state += seed;
    NextUInt();
}

std::uint32_t RandomStream::NextUInt() {
    std::uint64_t old = _state;
    _state = old * 6364136223846793005ull + _increment;
    auto xorShifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
    auto rotation = static_cast<std::uint32_t>(old >> 59u);
    return (xorShifted >> rotation) | (xorShifted << ((32u - rotation) & 31u));
}

float RandomStream::Value() {
    // 24 bits fill a float's mantissa exactly; dividing by 2^24 - 1 makes 1 reachable.
    return static_cast<float>(NextUInt() >> 8) * (1.0f / 16777215.0f);
}

std::uint32_t RandomStream::Below(std::uint32_t bound) {
    // Lemire's multiply-and-reject: unbiased, and usually a single draw.
    std::uint64_t m = static_cast<std::uint64_t>(NextUInt()) * bound;
    auto low = static_cast<std::uint32_t>(m);
    if (low < bound) {
        std::uint32_t threshold = (0u - bound) % bound;
        while (low < threshold) {
            m = static_cast<std::uint64_t>(NextUInt()) * bound;
            low = static_cast<std::uint32_t>(m);
        }
    }
    return static_cast<std::uint32_t>(m >> 32);
}

int RandomStream::Range(int min, int maxExclusive) {
    if (maxExclusive <= min)
        return min;
    auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(maxExclusive) - min);
    return static_cast<int>(static_cast<std::int64_t>(min) + Below(span));
}

}  // namespace Engine
