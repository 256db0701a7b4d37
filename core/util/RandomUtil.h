// Random picks for gameplay: weighted index, chance, uniform and distinct picks with
// exclusions. Every draw comes from the engine's seeded gameplay stream, so a seed replays a
// battle exactly. Main thread only.
//
//   int grade = RandomUtil::GetRandomFlag(weights);       // weights need not sum to 1
//   auto hand = RandomUtil::GetRandomList(deckIds, 4);    // 4 distinct positions
#pragma once
#include <algorithm>
#include <span>
#include <stdexcept>
#include <vector>

#include "engine/Random.h"
#include "engine/Vector2.h"
#include "engine/Vector3.h"

namespace Quillmoor::Common {

class RandomUtil {
public:
    /// A weighted index: i comes out with probability percents[i] / total. Index 0 also when
    /// the draw is exactly 1 or the total is 0. Throws std::out_of_range when empty.
    static int GetRandomFlag(std::span<const float> percents);
    static int GetRandomFlag(const std::vector<float>& percents) {
        return GetRandomFlag(std::span<const float>(percents));
    }
    /// True with probability `percent` (0..1): a draw in [0, 1] below it.
    static bool GetRandomFlag(float percent);

    /// The weighted index for one draw `value` in [0, 1]; what GetRandomFlag picks.
    static int FlagForValue(std::span<const float> percents, float value);

    /// A uniformly chosen item. Throws std::out_of_range when empty.
    template <typename T>
    static T GetRandomValue(const std::vector<T>& items) {
        if (items.empty())
            throw std::out_of_range("RandomUtil::GetRandomValue of an empty list");
        return items[Index(items.size())];
    }

    /// A uniformly chosen item that is not among `exceptions`; T{} when none is left.
    template <typename T>
    static T GetRandomValueWithException(const std::vector<T>& items,
                                         const std::vector<T>& exceptions) {
        std::vector<T> candidates;
        for (const T& item : items) {
            if (std::find(exceptions.begin(), exceptions.end(), item) == exceptions.end()) {
                candidates.push_back(item);
            }
        }
        if (candidates.empty())
            return T{};
        return candidates[Index(candidates.size())];
    }

    /// min(count, size) items at distinct positions of `items`, in the order drawn.
    template <typename T>
    static std::vector<T> GetRandomList(const std::vector<T>& items, int count) {
        std::vector<T> pool = items;
        std::vector<T> result;
        int n = std::min(count, static_cast<int>(pool.size()));
        for (int k = 0; k < n; ++k) {
            std::size_t i = Index(pool.size());
            result.push_back(pool[i]);
            pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(i));
        }
        return result;
    }

    /// As GetRandomList, after taking one equal item out per entry of `exceptions`.
    template <typename T>
    static std::vector<T> GetRandomListWithException(const std::vector<T>& items, int count,
                                                     const std::vector<T>& exceptions) {
        std::vector<T> pool = items;
        for (const T& exception : exceptions) {
            auto it = std::find(pool.begin(), pool.end(), exception);
            if (it != pool.end())
                pool.erase(it);
        }
        return GetRandomList(pool, count);
    }

    /// (range(minX, maxX), range(minY, maxY)), both ends possible; x is drawn first.
    static Engine::Vector2 GetRandomVector2(float minX, float maxX, float minY, float maxY);
    /// As GetRandomVector2, with z = 0.
    static Engine::Vector3 GetRandomVector3(float minX, float maxX, float minY, float maxY);

private:
    static std::size_t Index(std::size_t count) {
        return static_cast<std::size_t>(Engine::Random::Gameplay().Index(static_cast<int>(count)));
    }
};

}  // namespace Quillmoor::Common
