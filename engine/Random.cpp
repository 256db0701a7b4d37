/*
 * Keeps two process-wide streams that share no state; the salt keeps their seeds different
 * whatever the seed. Until InitState runs, they start as InitState(0) would leave them.
 */
#include "engine/Random.h"

namespace Engine {
namespace {

constexpr std::uint64_t COSMETIC_SALT = 0xC05E71C5EEDull;

RandomStream& GameplayStream() {
    static RandomStream stream(0);
    return stream;
}

RandomStream& CosmeticStream() {
    static RandomStream stream(COSMETIC_SALT);
    return stream;
}

}  // namespace

void Random::InitState(std::uint64_t seed) {
    GameplayStream().Seed(seed);
    CosmeticStream().Seed(seed ^ COSMETIC_SALT);
}

RandomStream& Random::Gameplay() {
    return GameplayStream();
}
RandomStream& Random::Cosmetic() {
    return CosmeticStream();
}

}  // namespace Engine
