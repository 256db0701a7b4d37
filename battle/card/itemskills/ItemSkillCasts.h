// What the item-skill classes share for their casts: effects, sounds and the buzz, the hits of
// a physics query on the enemy team, and the battle scope that owns their delayed parts. A
// delayed part is a task that gets its CastContext and every value it needs by value, so it
// goes on after the card's object is released and never reads it.
#pragma once
#include <string_view>
#include <vector>

#include "battle/card/ItemSkillBase.h"
#include "battle/unit/CharacterInterfaces.h"
#include "core/sound/SoundType.h"
#include "engine/Ref.h"
#include "engine/Scope.h"
#include "engine/Transform.h"
#include "engine/Vector2.h"
#include "engine/physics/Collider2D.h"

namespace Quillmoor::InGame::ItemSkillCasts {

using Character::IHittable;

/// The effect `key` at a world point (under `parent` when it makes a new one); nothing
/// without the effects manager.
void PlayVFX(std::string_view key, Engine::Vector2 position, Engine::Transform* parent = nullptr);
void PlaySFX(System::SFX sfx);
/// One buzz of the device.
void Vibrate();
/// The enemy unit behind a collider of a query, when it is hittable and still has HP.
IHittable* LivingEnemy(Engine::Collider2D* collider);
/// The living enemies a circle at `center` covers, one entry per collider (query order).
std::vector<IHittable*> LivingEnemiesInCircle(Engine::Vector2 center, float radius);
/// HitSkill on each unit still there, in order.
void HitEach(const CastContext& cast, const std::vector<Engine::Ref<IHittable>>& units);
/// The owner of the battle's delayed casts.
Engine::Scope& BattleScope();
/// World position of a unit.
Engine::Vector2 PositionOf(IHittable* unit);

}  // namespace Quillmoor::InGame::ItemSkillCasts
