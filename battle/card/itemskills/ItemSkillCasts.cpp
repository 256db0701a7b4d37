/*
 * Stateless helpers that turn a card's cast into effects and hits. Colliders from a physics query
 * pass through LivingEnemy, which keeps only hittable enemy units with HP above 0, while HitEach
 * sends a stored list of unit references to ItemSkillBase::HitSkill. The managers and the battle
 * scope are looked up at each call.
 */
#include "battle/card/itemskills/ItemSkillCasts.h"

#include "battle/BattleLayer.h"
#include "battle/search/SearchTargetHelper.h"
#include "battle/stage/InGameStageManager.h"
#include "battle/unit/CharacterBase.h"
#include "battle/vfx/VFXManager.h"
#include "core/sound/SoundManager.h"
#include "core/system/ManagerHub.h"
#include "engine/Platform.h"
#include "engine/physics/Physics2D.h"

namespace Quillmoor::InGame::ItemSkillCasts {

void PlayVFX(std::string_view key, Engine::Vector2 position, Engine::Transform* parent) {
    if (System::VFXManager* vfx = System::ManagerHub::VFX())
        vfx->CreateVFX(key, parent, position, 0.0f);
}

void PlaySFX(System::SFX sfx) {
    if (System::SoundManager* sound = System::ManagerHub::Sound())
        sound->PlaySFX(sfx);
}

void Vibrate() {
    Engine::Platform::Vibration().Vibrate();
}

IHittable* LivingEnemy(Engine::Collider2D* collider) {
    if (collider == nullptr)
        return nullptr;
    Character::CharacterBase* unit = Character::SearchTargetHelper::FindCharacter(
        Character::CharacterTeam::Enemy, collider->transform());
    // The cast passes a null from FindCharacter on as null, so the test below covers both no unit
    // and a unit that can't be hit.
    auto* hittable = dynamic_cast<IHittable*>(unit);
    return hittable != nullptr && hittable->HPCur() > 0.0f ? hittable : nullptr;
}

std::vector<IHittable*> LivingEnemiesInCircle(Engine::Vector2 center, float radius) {
    std::vector<IHittable*> out;
    // Zero direction and zero length make the cast test the circle where it stands.
    for (const Engine::RaycastHit2D& hit :
         Engine::Physics2D::CircleCast(center, radius, {0.0f, 0.0f}, 0.0f, HITTABLE_LAYERS)) {
        if (IHittable* unit = LivingEnemy(hit.collider))
            out.push_back(unit);
    }
    return out;
}

void HitEach(const CastContext& cast, const std::vector<Engine::Ref<IHittable>>& units) {
    for (const auto& unit : units)
        ItemSkillBase::HitSkill(cast, unit.Get());
}

Engine::Scope& BattleScope() {
    return InGameStageManager::Instance().BattleScope();
}

Engine::Vector2 PositionOf(IHittable* unit) {
    // No unit and no transform both give the default vector, which a caller can't tell from a real
    // position.
    Engine::Transform* transform = unit != nullptr ? unit->Transform() : nullptr;
    if (transform == nullptr)
        return {};
    const Engine::Vector3 p = transform->Position();
    return {p.x, p.y};
}

}  // namespace Quillmoor::InGame::ItemSkillCasts
