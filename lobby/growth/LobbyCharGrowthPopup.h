// The growth popup of a character card: attack, HP, attack speed and range from the
// character's final stats, the skill its next level brings, the ladder and the pieces. Its
// equip button raises the tutorial callback. With no data (the tutorial loads it once that
// way) it does nothing at all. A character without final stats, level rows or skill ids is
// logged and shown without them.
#pragma once
#include <any>
#include <cstdint>
#include <functional>
#include <string_view>

#include "battle/tutorial/ITutorialCondition.h"
#include "core/data/rows/CharacterData.h"
#include "core/data/rows/ItemSkillData.h"
#include "core/ui/UIPropertyAttribute.h"
#include "engine/Ref.h"
#include "engine/Signal.h"
#include "engine/ui/Text.h"
#include "lobby/growth/DescriptionSlot.h"
#include "lobby/growth/LobbyGrowthPopupBase.h"

namespace Quillmoor::Lobby {

class LobbyCharGrowthPopup final : public LobbyGrowthPopupBase, public System::ITutorialCondition {
public:
    static constexpr UI::UIPropertyAttribute UI_PROPERTY{UI::UIType::Popup,
                                                         "UI/LobbyCharGrowthPopup"};
    /// The class's registered screen name (the deck pages and the tutorial show it by name).
    static constexpr std::string_view SCREEN_NAME = "LobbyCharGrowthPopup";

    struct Parts {
        Engine::Text* atkText = nullptr;
        Engine::Text* hpMaxText = nullptr;
        Engine::Text* atkSpeedText = nullptr;
        Engine::Text* atkRangeText = nullptr;
        Common::DescriptionSlot* skillSlot = nullptr;
    };
    void Setup(const BaseParts& base, const Parts& parts);

    /// `data` is the item id (std::int32_t); no data returns at once.
    void OnEnter(const std::any& data) override;
    Common::LevelSlot* PrevSlot() const override;
    Common::LevelSlot* CurrentSlot() const override;
    /// The upgrade becomes Upgrade() followed by `onCanUpgradeCallback`.
    void Initialize(std::function<void()> onCanUpgradeCallback) override;
    /// Level + 1, pieces - _needPiece, save, then the new level's row applied to the
    /// character's stats.
    void Upgrade();
    void CreateLevelSlots() override;
    void RefreshStats() override;
    /// Base sound and hide, menu bar hidden, the deck page's selector opened with this
    /// character (ILobbyShell), then the tutorial callback.
    void OnClickEquipBtn() override;

    Engine::Signal<>& OnTutorialCompleteCallback() override { return _onTutorialCompleteCallback; }

private:
    Engine::Ref<Engine::Text> _atkText;
    Engine::Ref<Engine::Text> _hpMaxText;
    Engine::Ref<Engine::Text> _atkSpeedText;
    Engine::Ref<Engine::Text> _atkRangeText;
    Engine::Ref<Common::DescriptionSlot> _skillSlot;
    /// The card's rows; null while no card is shown or when a row is missing (logged).
    const Tamsel::Zqv::CharacterData* _charData = nullptr;
    const Tamsel::Zqv::ItemSkillData* _itemSkillData = nullptr;
    Engine::Signal<> _onTutorialCompleteCallback;
};

}  // namespace Quillmoor::Lobby
