// The player's hero: made from its own template (not pooled), walks only along the field's
// centre line to the height of its target, and keeps the hero HUD's HP fill up to date. When it
// falls it stays registered as a unit with HP 0 until the battle's teardown releases it, so the
// defeat test, the score and the cameras never read a destroyed object.
#pragma once
#include "battle/unit/BattleCharacter.h"

namespace Quillmoor::InGame {
class HeroInfo;
}  // namespace Quillmoor::InGame

namespace Quillmoor::Character {

class HeroBase final : public BattleCharacter {
public:
    HeroBase();

    /// The hero's position plus (0, 1, 0).
    Engine::Vector3 DamageCreatePos() const override;
    /// The fighting unit's set-up, then the battle screen's hero HUD with (HPMax, HPCur).
    void Initialize(int id, CharacterTeam team) override;
    /// Walks to (0, position.y).
    void MoveActionCallback(Engine::Vector3 position) override;
    void Hit(IAttacker* attacker, float damage) override;
    /// The fighting unit's release. The object itself stays (HP 0, no longer in the team
    /// lists) until the character manager's Clear releases it through the asset utility.
    void Release() override;

private:
    Engine::Ref<InGame::HeroInfo> _heroInfo;
};

}  // namespace Quillmoor::Character
