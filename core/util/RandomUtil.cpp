/*
 * Turns draws from the shared gameplay stream into weighted indexes, chances and points. The
 * weighted pick separates the draw from FlagForValue, which depends only on its arguments.
 */
#include "core/util/RandomUtil.h"

namespace Quillmoor::Common {

int RandomUtil::GetRandomFlag(std::span<const float> percents) {
    // The draw comes first, whatever the weights, so the stream advances the same way.
    float value = Engine::Random::Gameplay().Value();
    if (percents.empty())
        throw std::out_of_range("RandomUtil::GetRandomFlag of no weights");
    return FlagForValue(percents, value);
}

bool RandomUtil::GetRandomFlag(float percent) {
    return Engine::Random::Gameplay().Value() < percent;
}

int RandomUtil::FlagForValue(std::span<const float> percents, float value) {
    std::size_t n = percents.size();
    if (n <= 1)
        return 0;
    std::vector<float> sums(percents.begin(), percents.end());
    for (std::size_t i = 1; i < n; ++i)
        sums[i] += sums[i - 1];
    float total = sums[n - 1];
    if (total == 0.0f)
        return 0;
    // Scales the running sums to end at 1. Weights 1, 1, 2 become 0.25, 0.5, 1, so a value of 0.3
    // picks index 1. The loop below starts at 1, so a value of 0.1 matches no interval and falls
    // through to index 0.
    for (float& w : sums)
        w /= total;
    for (std::size_t i = 1; i < n; ++i) {
        if (sums[i - 1] <= value && value < sums[i])
            return static_cast<int>(i);
    }
    return 0;
}

Engine::Vector2 RandomUtil::GetRandomVector2(float minX, float maxX, float minY, float maxY) {
    // Separate statements fix the order of the draws, which replays depend on.
    float x = Engine::Random::Gameplay().Range(minX, maxX);
    float y = Engine::Random::Gameplay().Range(minY, maxY);
    return {x, y};
}

Engine::Vector3 RandomUtil::GetRandomVector3(float minX, float maxX, float minY, float maxY) {
    Engine::Vector2 v = GetRandomVector2(minX, maxX, minY, maxY);
    return {v.x, v.y, 0.0f};
}

}  // namespace Quillmoor::Common
