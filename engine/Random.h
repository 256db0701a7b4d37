// The game's two random sources. Gameplay draws (damage rolls, card deals, spawn picks) use
// the gameplay stream, seeded by --seed, so a seed replays a battle exactly. Presentation
// (idle wandering, effect jitter) uses the cosmetic stream, so adding or removing an effect
// never shifts a gameplay draw. Main thread only, like the game logic that uses them.
//
//   Engine::Random::InitState(seed);
//   int pick = Engine::Random::Range(0, deck.size());
#pragma once
#include <cstdint>

#include "engine/RandomStream.h"

namespace Engine {

class Random {
public:
    /// Seeds both streams: gameplay from `seed`, cosmetic from a value derived from it.
    static void InitState(std::uint64_t seed);

    static RandomStream& Gameplay();
    static RandomStream& Cosmetic();

    /// Gameplay stream: a float in [0, 1], both ends possible.
    static float Value() { return Gameplay().Value(); }
    /// Gameplay stream: a float in [min, max], both ends possible.
    static float Range(float min, float max) { return Gameplay().Range(min, max); }
    /// Gameplay stream: an int in [min, maxExclusive); min when the range is empty.
    static int Range(int min, int maxExclusive) { return Gameplay().Range(min, maxExclusive); }
    /// Gameplay stream: Fisher-Yates shuffle.
    template <typename Container>
    static void Shuffle(Container& items) {
        Gameplay().Shuffle(items);
    }
};

}  // namespace Engine
