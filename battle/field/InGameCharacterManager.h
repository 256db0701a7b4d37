// The registry of a battle's units. It makes units by their row's CharacterType (the hero from
// its template, obstacles, indestructible units and every other kind from their start-up
// pools), binds them into per-team lists and a look-up by transform, hands out snapshots by
// team and kind for the combat step and the searches, moves units between teams, returns them
// to their pools and shows damage numbers. One instance per process, set up by Initialize at
// each battle and emptied by Clear.
//
//   auto* unit = InGameCharacterManager::Instance().CreateCharacter(id, nullptr, at,
//                                                                   CharacterTeam::Player, true);
//   for (auto* c : InGameCharacterManager::Instance().GetAllCharacters<ICombatable>()) ...
//
// Every getter but GetCharacters(team) builds a new list, Player units first, each team in
// binding order, so callers may add or remove units while they walk it. A snapshot's pointers
// are good for the current frame (destruction waits for its end); hold Engine::Ref past it.
#pragma once
#include <unordered_map>
#include <vector>

#include "core/data/GameEnums.h"
#include "engine/Ref.h"
#include "engine/Transform.h"
#include "engine/Vector3.h"
#include "engine/ui/Color.h"
#include "integration/common/Singleton.h"

namespace Quillmoor::Character {
class CharacterBase;
}  // namespace Quillmoor::Character

namespace Quillmoor::InGame {

class InGameCharacterManager final : public Tamsel::Network::Singleton<InGameCharacterManager> {
public:
    using CharacterBase = Quillmoor::Character::CharacterBase;
    using CharacterTeam = Quillmoor::Character::CharacterTeam;
    using UnitList = std::vector<Engine::Ref<CharacterBase>>;

    /// Empty lists, one per team in enumeration order.
    void Initialize();
    /// By the row's CharacterType: Hero from its PrefabKey template (Hero becomes it), Object
    /// from the obstacle pool, Invincibility from the indestructible pool, any other from the
    /// minion pool; then Initialize(id, team) and BindCharacter; with `setupCombat`,
    /// SetupCombat and active. A missing row or an instance without a unit logs
    /// "Character '<id>' is null" and makes nothing (null); Hero is left as it was.
    CharacterBase* CreateCharacter(int characterID, Engine::Transform* parent,
                                   Engine::Vector3 createPos, CharacterTeam team, bool setupCombat);
    /// Leaves the current wave's field, is named "<team>_<id>", placed at `createPos`,
    /// parented keeping its world position, recorded under its transform, appended to the team.
    void BindCharacter(CharacterBase* characterBase, Engine::Transform* parent,
                       Engine::Vector3 createPos, CharacterTeam team);

    /// The live list of the team.
    const UnitList& GetCharacters(CharacterTeam targetTeam) const;
    /// New lists of the team: active units with that id; active units whose IsDead is
    /// `deadFlag`.
    std::vector<CharacterBase*> GetCharacters(CharacterTeam targetTeam, int charId) const;
    std::vector<CharacterBase*> GetCharacters(CharacterTeam targetTeam, bool deadFlag) const;
    /// A new list of the team's units that are a T (IHittable, ICombatable, MinionBase ...).
    template <typename T>
    std::vector<T*> GetCharacters(CharacterTeam targetTeam) const {
        std::vector<T*> out;
        for (const auto& unit : GetCharacters(targetTeam))
            if (T* typed = dynamic_cast<T*>(unit.Get()))
                out.push_back(typed);
        return out;
    }
    /// Every unit, Player list first.
    std::vector<CharacterBase*> GetAllCharacters() const;
    template <typename T>
    std::vector<T*> GetAllCharacters() const {
        std::vector<T*> out = GetCharacters<T>(CharacterTeam::Player);
        for (T* unit : GetCharacters<T>(CharacterTeam::Enemy))
            out.push_back(unit);
        return out;
    }
    /// The unit recorded under `transform`, or null.
    CharacterBase* FindCharacter(const Engine::Transform* transform) const;

    /// Only a poolable unit: leaves its team and the look-up, is detached and released (back
    /// to its pool). Others stay registered.
    void RemoveCharacter(CharacterBase* characterBase);
    void RemoveCharacters(const std::vector<CharacterBase*>& characters);
    /// Last to first.
    void RemoveAllCharacters(CharacterTeam team);
    /// Turning Player leaves the current wave's field (no longer blocking its win); the unit
    /// moves to the end of the new team's list, then SetTeam.
    void ChangeTeam(CharacterBase* characterBase, CharacterTeam team);
    /// A pooled damage number of `damage` in `color` on the floating canvas at the unit's
    /// DamageCreatePos, scale 1.
    void CreateDamageText(CharacterBase* characterBase, float damage, Engine::Color color);
    /// Every unit removed, the hero's object released through the asset utility (also after
    /// it fell), then the look-up emptied.
    void Clear();

    /// The hero; null before it is made or once it was released.
    CharacterBase* Hero() const { return _hero.Get(); }

private:
    friend class Tamsel::Network::Singleton<InGameCharacterManager>;
    InGameCharacterManager() = default;

    // A unit leaves these before it goes back to its pool; one destroyed elsewhere reads null
    // and is skipped (the snapshots drop it).
    UnitList _playerCharacters;
    UnitList _enemyCharacters;
    std::unordered_map<const Engine::Transform*, Engine::Ref<CharacterBase>> _charactersByTransform;
    Engine::Ref<CharacterBase> _hero;
};

}  // namespace Quillmoor::InGame
