#include "battle/search/SearchTargets.h"

#include <algorithm>
#include <utility>

#include "battle/field/InGameCharacterManager.h"
#include "battle/unit/CharacterBase.h"
#include "battle/unit/CharacterInGameStat.h"
#include "engine/Random.h"

namespace Quillmoor::Character {

namespace {

struct Candidate {
    IHittable* unit;
    float key;
};

// The team's living hittable units within `distance` of `basePosition`, in binding order, each
// keyed by its distance.
std::vector<Candidate> InRange(Engine::Vector3 basePosition, CharacterTeam targetTeam,
                               float distance) {
    std::vector<Candidate> out;
    // The live list, in binding order: nothing here can change it while it is walked.
    for (const auto& entry : InGame::InGameCharacterManager::Instance().GetCharacters(targetTeam)) {
        auto* unit = dynamic_cast<IHittable*>(entry.Get());
        if (unit == nullptr || unit->HPCur() <= 0)
            continue;
        Engine::Transform* transform = unit->Transform();
        if (transform == nullptr)
            continue;
        const float away = Engine::Vector3::Distance(basePosition, transform->Position());
        if (away <= distance)
            out.push_back({unit, away});
    }
    return out;
}

// Stable, so units with equal keys keep their binding (spawn) order.
template <typename Less>
std::vector<IHittable*> TakeFirst(std::vector<Candidate> candidates, int count, Less less) {
    std::vector<IHittable*> out;
    if (count <= 0)
        return out;
    std::stable_sort(candidates.begin(), candidates.end(),
                     [&](const Candidate& a, const Candidate& b) { return less(a.key, b.key); });
    const auto n = std::min(candidates.size(), static_cast<std::size_t>(count));
    out.reserve(n);
    for (std::size_t i = 0; i < n; ++i)
        out.push_back(candidates[i].unit);
    return out;
}

// Units below full HP with their HP share.
std::vector<Candidate> Wounded(const std::vector<Candidate>& units) {
    std::vector<Candidate> out;
    for (const Candidate& candidate : units) {
        IHittable* unit = candidate.unit;
        const CharacterInGameStat* stat = unit->InGameStat();
        const float max = stat != nullptr ? stat->HPMax() : 0.0f;
        if (max <= 0 || unit->HPCur() >= max)
            continue;
        out.push_back({unit, unit->HPCur() / max});
    }
    return out;
}

}  // namespace

std::vector<IHittable*> SearchTarget_Nearest::SearchTargets(Engine::Vector3 basePosition,
                                                            CharacterTeam targetTeam, int count,
                                                            float distance) {
    if (count <= 0)
        return {};
    return TakeFirst(InRange(basePosition, targetTeam, distance), count, std::less<float>());
}

std::vector<IHittable*> SearchTarget_Random::SearchTargets(Engine::Vector3 basePosition,
                                                           CharacterTeam targetTeam, int count,
                                                           float distance) {
    if (count <= 0)
        return {};
    // One gameplay draw per candidate, in binding order, so a seeded battle repeats.
    std::vector<Candidate> candidates = InRange(basePosition, targetTeam, distance);
    for (Candidate& candidate : candidates)
        candidate.key = Engine::Random::Gameplay().Value();
    return TakeFirst(std::move(candidates), count, std::less<float>());
}

std::vector<IHittable*> SearchTarget_MinCurrentHP::SearchTargets(Engine::Vector3 basePosition,
                                                                 CharacterTeam targetTeam,
                                                                 int count, float distance) {
    if (count <= 0)
        return {};
    return TakeFirst(Wounded(InRange(basePosition, targetTeam, distance)), count,
                     std::less<float>());
}

std::vector<IHittable*> SearchTarget_MaxCurrentHP::SearchTargets(Engine::Vector3 basePosition,
                                                                 CharacterTeam targetTeam,
                                                                 int count, float distance) {
    if (count <= 0)
        return {};
    return TakeFirst(Wounded(InRange(basePosition, targetTeam, distance)), count,
                     std::greater<float>());
}

}  // namespace Quillmoor::Character
