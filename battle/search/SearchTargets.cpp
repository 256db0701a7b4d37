#include "battle/search/SearchTargets.h"

namespace Quillmoor::Character {

std::vector<IHittable*> SearchTarget_Nearest::SearchTargets(Engine::Vector3, CharacterTeam, int,
                                                            float) {
    return {};
}

std::vector<IHittable*> SearchTarget_Random::SearchTargets(Engine::Vector3, CharacterTeam, int,
                                                           float) {
    return {};
}

std::vector<IHittable*> SearchTarget_MinCurrentHP::SearchTargets(Engine::Vector3, CharacterTeam,
                                                                 int, float) {
    return {};
}

std::vector<IHittable*> SearchTarget_MaxCurrentHP::SearchTargets(Engine::Vector3, CharacterTeam,
                                                                 int, float) {
    return {};
}

}  // namespace Quillmoor::Character
