// An aura (a template such as "Aura_Valor") that a self-aura skill attaches to its owner: a
// circle trigger of radius HitAreaX. Units of the detected team that enter it get its buffs and
// skills, up to TargetValue units at a time, and lose them when they leave or die (their place
// is freed). The detected team is resolved against the owner's team. Released when the owner
// dies; releasing it does not take back what it gave.
#pragma once
#include <vector>

#include "core/data/GameEnums.h"
#include "core/data/rows/SkillData.h"
#include "engine/Component.h"
#include "engine/Connection.h"
#include "engine/Ref.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/ui/SpriteRenderer.h"

namespace Quillmoor::Character {
class CharacterBase;
}  // namespace Quillmoor::Character

namespace Quillmoor::Skill {

struct AuraTemplates;

class AuraBase final : public Engine::Component {
public:
    using CharacterBase = Quillmoor::Character::CharacterBase;

    /// The row's buffs, skills, capacity and radius; the detected team from the row's
    /// TargetType for an owner of `ownerTeam`.
    void Initialize(const Tamsel::Zqv::SkillData& skillData,
                    Quillmoor::Character::CharacterTeam ownerTeam);
    void OnTriggerEnter2D(Engine::Collider2D& other) override;
    void OnTriggerExit2D(Engine::Collider2D& other) override;
    /// On the owner's death: no longer listening, the aura released.
    void DestroyAura(CharacterBase* character);
    /// Connects DestroyAura to the owner's death (done by the self-aura skill).
    void FollowOwner(CharacterBase* owner);

private:
    friend struct AuraTemplates;

    /// A listed unit leaves (trigger exit or its death): unlisted, its place freed, what it
    /// got taken back while it lives.
    void Unlist(CharacterBase* character);
    bool IsListed(const CharacterBase* character) const;
    /// Frees the places of listed units that went back to their pool without dying.
    void PruneReleased();

    Engine::Ref<Engine::CircleCollider2D> _collider;
    /// The area's sprite (one world unit across), scaled to the radius.
    Engine::Ref<Engine::SpriteRenderer> _view;
    std::vector<int> _addBuffs;
    std::vector<int> _addSkills;
    Quillmoor::Character::CharacterTeam _detectTeam = Quillmoor::Character::CharacterTeam::Player;
    int _targetMax = 0;
    int _targetCur = 0;
    // An entry reads null once its unit went back to its pool (its death unlisted it first;
    // one released without dying is pruned at the next entry).
    std::vector<Engine::Ref<CharacterBase>> _targetChars;
    std::vector<Engine::Connection> _targetDieConnections;
    Engine::Connection _ownerDieConnection;
};

}  // namespace Quillmoor::Skill
