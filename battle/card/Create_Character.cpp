#include "battle/card/Create_Character.h"

#include "battle/card/itemskills/ItemSkillCasts.h"
#include "battle/field/InGameCharacterManager.h"
#include "core/system/Debug.h"
#include "core/util/RandomUtil.h"

namespace Quillmoor::InGame {

namespace {

/// World units a summon may land off the aim point, either way.
constexpr float SCATTER = 0.1f;

}  // namespace

Engine::Vector2 Create_Character::UpdateIndicatorPosition(Engine::Vector2 worldPosition) {
    _createPos = {worldPosition.x, worldPosition.y, 0.0f};
    if (Engine::SpriteRenderer* dim = _dim.Get()) {
        dim->transform()->SetLocalPosition({_dimPos.x, _dimPos.y, 0.0f});
        // No summon lands in the dim: an aim above its lower edge lands on the edge.
        const float lowerEdge = dim->transform()->Position().y - dim->WorldBounds().height * 0.5f;
        if (_createPos.y > lowerEdge)
            _createPos.y = lowerEdge;
    }
    return {_createPos.x, _createPos.y};
}

void Create_Character::ExecuteInternal(Engine::Vector2) {
    if (_skillData == nullptr || _skillData->SkillValue.empty()) {
        Debug::LogError("Create_Character: the card names no character to summon");
        return;
    }
    const int id = static_cast<int>(Common::RandomUtil::GetRandomValue(_skillData->SkillValue));
    const Engine::Vector3 offset =
        Common::RandomUtil::GetRandomVector3(-SCATTER, SCATTER, -SCATTER, SCATTER);
    const Engine::Vector3 at = _createPos + offset;
    ItemSkillCasts::PlayVFX(VFXID, {at.x, at.y});
    InGameCharacterManager::Instance().CreateCharacter(id, nullptr, at,
                                                       Character::CharacterTeam::Player, true);
}

void Create_Character::Update() {
    FollowCamera();
}

}  // namespace Quillmoor::InGame
