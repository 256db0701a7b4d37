// A target searcher: up to `count` living hittable units of `targetTeam` within `distance`
// world units (3D distance, the limit included) of `basePosition`, in the searcher's order. The
// list is a snapshot valid for the current frame.
#pragma once
#include <vector>

#include "battle/unit/CharacterInterfaces.h"
#include "engine/Vector3.h"

namespace Quillmoor::Character {

class ISearchTarget {
public:
    virtual ~ISearchTarget() = default;
    virtual std::vector<IHittable*> SearchTargets(Engine::Vector3 basePosition,
                                                  CharacterTeam targetTeam, int count,
                                                  float distance) = 0;
};

}  // namespace Quillmoor::Character
