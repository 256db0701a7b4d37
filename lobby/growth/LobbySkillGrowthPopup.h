// The growth popup of a skill card: cost, icon, name, the level's description, the card's
// area size and hit type, the ladder and the pieces. With no data it returns at once, like the
// character popup (a show without an id must not read a missing row).
#pragma once
#include <any>
#include <cstdint>
#include <functional>
#include <string_view>

#include "core/data/rows/ItemSkillData.h"
#include "core/ui/UIPropertyAttribute.h"
#include "engine/Ref.h"
#include "engine/ui/Text.h"
#include "lobby/growth/LobbyGrowthPopupBase.h"

namespace Quillmoor::Lobby {

class LobbySkillGrowthPopup final : public LobbyGrowthPopupBase {
public:
    static constexpr UI::UIPropertyAttribute UI_PROPERTY{UI::UIType::Popup,
                                                         "UI/LobbySkillGrowthPopup"};
    static constexpr std::string_view SCREEN_NAME = "LobbySkillGrowthPopup";

    struct Parts {
        Engine::Text* sizeText = nullptr;
        Engine::Text* systemText = nullptr;
    };
    void Setup(const BaseParts& base, const Parts& parts);

    /// `data` is the item id (std::int32_t); no data returns at once.
    void OnEnter(const std::any& data) override;
    Common::LevelSlot* PrevSlot() const override;
    Common::LevelSlot* CurrentSlot() const override;
    void Initialize(std::function<void()> onCanUpgradeCallback) override;
    /// Level + 1, pieces - _needPiece, save.
    void Upgrade();
    void CreateLevelSlots() override;
    void RefreshStats() override;
    /// Base sound and hide, menu bar hidden, the deck page's selector opened with this card.
    void OnClickEquipBtn() override;

private:
    Engine::Ref<Engine::Text> _sizeText;
    Engine::Ref<Engine::Text> _systemText;
    const Tamsel::Zqv::ItemSkillData* _itemSkillData = nullptr;
};

}  // namespace Quillmoor::Lobby
