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
    /// Binding order, the tie-break that keeps the ordering stable.
    std::size_t order;
};

// Searches run for every unit every frame: one buffer per thread keeps them off the heap.
std::vector<Candidate>& Scratch() {
    thread_local std::vector<Candidate> buffer;
    buffer.clear();
    return buffer;
}

// The team's living hittable units within `distance` of `basePosition`, in binding order, each
// keyed by its distance.
std::vector<Candidate>& InRange(Engine::Vector3 basePosition, CharacterTeam targetTeam,
                                float distance) {
    std::vector<Candidate>& out = Scratch();
    // The live list, in binding order: nothing here can change it while it is walked.
    for (const auto& entry : InGame::InGameCharacterManager::Instance().GetCharacters(targetTeam)) {
        CharacterBase* character = entry.Get();
        IHittable* unit = character != nullptr ? character->AsHittable() : nullptr;
        if (unit == nullptr || unit->HPCur() <= 0)
            continue;
        Engine::Transform* transform = unit->Transform();
        if (transform == nullptr)
            continue;
        const float away = Engine::Vector3::Distance(basePosition, transform->Position());
        if (away <= distance)
            out.push_back({unit, away, out.size()});
    }
    return out;
}

// Ties keep binding (spawn) order, as a stable sort would, without its buffer.
template <typename Less>
std::vector<IHittable*> TakeFirst(std::vector<Candidate>& candidates, int count, Less less) {
    std::vector<IHittable*> out;
    if (count <= 0 || candidates.empty())
        return out;
    const auto before = [&](const Candidate& a, const Candidate& b) {
        if (less(a.key, b.key))
            return true;
        if (less(b.key, a.key))
            return false;
        return a.order < b.order;
    };
    const auto n = std::min(candidates.size(), static_cast<std::size_t>(count));
    out.reserve(n);
    if (n == 1) {
        out.push_back(std::min_element(candidates.begin(), candidates.end(), before)->unit);
        return out;
    }
    std::partial_sort(candidates.begin(), candidates.begin() + static_cast<std::ptrdiff_t>(n),
                      candidates.end(), before);
    for (std::size_t i = 0; i < n; ++i)
        out.push_back(candidates[i].unit);
    return out;
}

// Keeps the units below full HP, keyed by their HP share, in binding order.
std::vector<Candidate>& Wounded(std::vector<Candidate>& units) {
    std::size_t kept = 0;
    for (const Candidate& candidate : units) {
        IHittable* unit = candidate.unit;
        const CharacterInGameStat* stat = unit->InGameStat();
        const float max = stat != nullptr ? stat->HPMax() : 0.0f;
        if (max <= 0 || unit->HPCur() >= max)
            continue;
        units[kept] = {unit, unit->HPCur() / max, kept};
        ++kept;
    }
    units.resize(kept);
    return units;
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
    std::vector<Candidate>& candidates = InRange(basePosition, targetTeam, distance);
    for (Candidate& candidate : candidates)
        candidate.key = Engine::Random::Gameplay().Value();
    return TakeFirst(candidates, count, std::less<float>());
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
