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
    for (float& w : sums)
        w /= total;
    for (std::size_t i = 1; i < n; ++i) {
        if (sums[i - 1] <= value && value < sums[i])
            return static_cast<int>(i);
    }
    return 0;
}

}  // namespace Quillmoor::Common
