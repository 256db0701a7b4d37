// The four target searchers. Each takes a snapshot of the team's hittable units (binding
// order), keeps those with HP above 0 within the distance, orders them stably (ties keep
// spawn order) and returns the first `count`.
//
//   Nearest:      distance ascending.
//   Random:       one gameplay-stream draw in [0, 1] per candidate, ascending.
//   MinCurrentHP: units below full HP only; HP / max HP ascending.
//   MaxCurrentHP: units below full HP only; HP / max HP descending.
#pragma once
#include <vector>

#include "battle/search/ISearchTarget.h"

namespace Quillmoor::Character {

class SearchTarget_Nearest final : public ISearchTarget {
public:
    std::vector<IHittable*> SearchTargets(Engine::Vector3 basePosition, CharacterTeam targetTeam,
                                          int count, float distance) override;
};

class SearchTarget_Random final : public ISearchTarget {
public:
    std::vector<IHittable*> SearchTargets(Engine::Vector3 basePosition, CharacterTeam targetTeam,
                                          int count, float distance) override;
};

class SearchTarget_MinCurrentHP final : public ISearchTarget {
public:
    std::vector<IHittable*> SearchTargets(Engine::Vector3 basePosition, CharacterTeam targetTeam,
                                          int count, float distance) override;
};

class SearchTarget_MaxCurrentHP final : public ISearchTarget {
public:
    std::vector<IHittable*> SearchTargets(Engine::Vector3 basePosition, CharacterTeam targetTeam,
                                          int count, float distance) override;
};

}  // namespace Quillmoor::Character
