// The trigger area of a card's indicator: it lists (in order of entry, each unit once) and
// tints the units the card will affect while it is aimed: the team the card's TargetType
// means for the player, only minions or only the hero for those types, only units of kind
// Minions when the template says so, and living units (or, for a revival card, fallen ones,
// whose sprites show while they are inside). Leaving untints; ClearTargets untints all.
//
// The team comes from SearchTargetHelper::GetCharacterTeam, so a card of TargetType Minion
// logs that look-up's "is not a valid target type" error at each contact (and looks at the
// enemy team); the error stays, as it marks content that names no team.
#pragma once
#include <vector>

#include "core/data/GameEnums.h"
#include "core/data/SheetEnums.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/physics/Collider2D.h"
#include "engine/ui/Color.h"

namespace Quillmoor::Character {
class CharacterBase;
}  // namespace Quillmoor::Character

namespace Quillmoor::InGame {

struct CardTemplates;

class IndicatorDetector final : public Engine::Component {
public:
    using CharacterBase = Quillmoor::Character::CharacterBase;

    static constexpr Engine::Color DETECTED_ENEMY_COLOR{1.0f, 0.5f, 0.5f, 1.0f};
    static constexpr Engine::Color DETECTED_PLAYER_COLOR{1.0f, 1.0f, 0.0f, 1.0f};
    static constexpr Engine::Color NOTDETECTED_COLOR{1.0f, 1.0f, 1.0f, 1.0f};

    void Initialize(Tamsel::Zqv::TargetType detectType);
    void ClearTargets();
    /// In order of entry; an entry reads null once its unit went back to its pool or was
    /// destroyed (readers skip it).
    const std::vector<Engine::Ref<CharacterBase>>& DetectedUnits() const { return _detectedUnits; }

    void OnTriggerEnter2D(Engine::Collider2D& other) override;
    void OnTriggerExit2D(Engine::Collider2D& other) override;

private:
    friend struct CardTemplates;

    /// The unit of the collider that passes the type filters (steps shared by entry and exit),
    /// with the team searched; null when none does.
    CharacterBase* FindUnit(Engine::Collider2D& other, Character::CharacterTeam& team) const;
    bool IsListed(const CharacterBase* unit) const;

    Tamsel::Zqv::TargetType _detectType = Tamsel::Zqv::TargetType::None;
    bool _detectDead = false;
    bool _onlyMinions = false;
    std::vector<Engine::Ref<CharacterBase>> _detectedUnits;
};

}  // namespace Quillmoor::InGame
