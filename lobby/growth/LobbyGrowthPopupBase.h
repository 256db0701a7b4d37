// The base of the two growth popups: one card with its stats, its level ladder and its
// pieces; upgrade by pieces (no currency), or send the card to the deck page's selector.
// OnEnter builds the ladder (one LevelSlot per level row) and focuses the next rung, OnExit
// releases it, so each opening shows the current state.
//
// For a card at level L the ladder's CurrentSlot is index L - 1 and PrevSlot index L - 2
// (none outside the ladder); an upgrade plays their clips before the level changes.
#pragma once
#include <any>
#include <climits>
#include <cstdint>
#include <functional>
#include <vector>

#include "core/ui/UIBase.h"
#include "engine/Connection.h"
#include "engine/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "lobby/growth/IGrowthPopup.h"
#include "lobby/growth/LevelSlot.h"

namespace Quillmoor::Lobby {

class LobbyGrowthPopupBase : public UI::UIBase, public IGrowthPopup {
public:
    /// _needPiece when there is no next level.
    static constexpr std::int32_t NO_NEXT_LEVEL = INT_MAX;
    static constexpr std::int32_t NOT_ENOUGH_TEXT_ID = 20002;
    static constexpr const char* UPGRADE_EFFECT_KEY = "VFX_Summon";
    /// The pieces label of a card not owned.
    static constexpr const char* NOT_OWNED_TEXT = "미보유";

    /// The parts both popups share.
    struct BaseParts {
        Engine::Button* closeBtn = nullptr;
        Engine::Button* equipBtn = nullptr;
        Engine::Button* upgradeCanBtn = nullptr;
        Engine::Button* upgradeCannotBtn = nullptr;
        Engine::Image* profileImg = nullptr;
        Engine::Image* gradeFrameImg = nullptr;
        Engine::Text* nameText = nullptr;
        Engine::Text* descText = nullptr;
        Engine::Text* costText = nullptr;
        Engine::Text* gradeText = nullptr;
        /// The ladder's rectangle; its vertical layout's spacing separates the rungs.
        Engine::RectTransform* levelLayout = nullptr;
        float levelLayoutSpacing = 0.0f;
        Engine::Text* pieceText = nullptr;
    };
    void SetupBase(const BaseParts& parts);

    /// Builds and refreshes the ladder, refreshes the stats, lays the ladder out at once and
    /// focuses CurrentSlot.
    void OnEnter(const std::any& data) override;
    /// Releases the ladder.
    void OnExit() override;

    virtual Common::LevelSlot* PrevSlot() const = 0;
    virtual Common::LevelSlot* CurrentSlot() const = 0;
    /// Stores the callback; the popups make it their own upgrade followed by it.
    void Initialize(std::function<void()> onCanUpgradeCallback) override;
    virtual void RefreshStats() = 0;
    virtual void CreateLevelSlots() = 0;
    /// Button sound, then the popup hides itself.
    virtual void OnClickCloseBtn();
    /// Button sound and hide; the popups hide the menu bar and open the deck page's selector.
    virtual void OnClickEquipBtn();
    /// Sound, effect, the rungs' clips and focus, the upgrade and the opener's refresh, then
    /// RefreshStats.
    virtual void OnClickUpgradeCanBtn();
    /// Fail sound and the toast 20002 for 1 s.
    virtual void OnClickUpgradeCannotBtn();

    /// Scrolls the ladder at once so `slot` (none: nothing) is in view: y = (rung height +
    /// spacing) * (OpenLevel - 3), clamped to [0, ladder height].
    void FocusOnSlot(Common::LevelSlot* slot);

    std::int32_t NeedPiece() const { return _needPiece; }
    /// The card shown (its item id); 0 before the first card.
    std::int32_t ItemId() const { return _id; }
    const std::vector<Engine::Ref<Common::LevelSlot>>& LevelSlots() const { return _levelSlots; }

protected:
    LobbyGrowthPopupBase() = default;
    /// Wires the four buttons to the virtual click operations.
    void Awake() override;

    /// The ladder's slot at `index`, or null outside the ladder.
    Common::LevelSlot* SlotAt(int index) const;
    /// One rung per level row of the card, in table order, under the ladder (a card without
    /// rows is logged and gets none).
    void BuildLadder(const char* popupName);
    /// The equip, upgrade and cannot-upgrade buttons and the pieces label for a card at
    /// `level` of `maxLevel` holding `piece` pieces.
    void ShowButtonsAndPieces(std::int32_t level, std::int32_t maxLevel, std::int32_t piece);
    /// The grade frame's colour and the grade's name.
    void ShowGrade(std::int32_t gradeId);

    Engine::Ref<Engine::Button> _closeBtn;
    Engine::Ref<Engine::Button> _equipBtn;
    Engine::Ref<Engine::Button> _upgradeCanBtn;
    Engine::Ref<Engine::Button> _upgradeCannotBtn;
    Engine::Ref<Engine::Image> _profileImg;
    Engine::Ref<Engine::Image> _gradeFrameImg;
    Engine::Ref<Engine::Text> _nameText;
    Engine::Ref<Engine::Text> _descText;
    Engine::Ref<Engine::Text> _costText;
    Engine::Ref<Engine::Text> _gradeText;
    Engine::Ref<Engine::RectTransform> _levelLayout;
    float _levelLayoutSpacing = 0.0f;
    Engine::Ref<Engine::Text> _pieceText;
    Engine::Ref<Engine::RectTransform> _levelLayoutTr;
    std::vector<Engine::Ref<Common::LevelSlot>> _levelSlots;
    std::int32_t _needPiece = NO_NEXT_LEVEL;
    std::function<void()> _onCanUpgradeCallback;
    /// The item id of the card shown.
    std::int32_t _id = 0;

private:
    Engine::Connection _closeClick;
    Engine::Connection _equipClick;
    Engine::Connection _upgradeCanClick;
    Engine::Connection _upgradeCannotClick;
};

}  // namespace Quillmoor::Lobby
