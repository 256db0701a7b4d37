// The deck page (menu page Skill): the deck slots at the top and a slot for every character
// and skill card below, owned and not owned in two lists. Tapping a card opens its growth
// popup; the growth popup's equip button opens this page's selector, in which the next deck
// slot tapped receives the card (swapping it out of another slot if it is in the deck
// already), and the deck is saved. Card slots are made at every entry and released at every
// exit. Growth popups are reached through IGrowthPopup and opened by screen name.
#pragma once
#include <any>
#include <cstdint>
#include <vector>

#include "core/ui/UIBase.h"
#include "core/ui/UIPropertyAttribute.h"
#include "engine/Connection.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Scope.h"
#include "engine/Task.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "lobby/deck/IDeckPage.h"
#include "lobby/deck/SkillGrowthSlot.h"
#include "lobby/deck/SkillSelectSlot.h"

namespace Quillmoor::Lobby {

class LobbySkillPopup final : public UI::UIBase, public IDeckPage {
public:
    static constexpr UI::UIPropertyAttribute UI_PROPERTY{UI::UIType::Popup, "UI/LobbySkillPopup"};

    struct Parts {
        Engine::Button* selectorCloseBtn = nullptr;
        /// Owned and not-owned lists; the owned list's parent is the card list area.
        Engine::RectTransform* hasSlotContainer = nullptr;
        Engine::RectTransform* notHasSlotContainer = nullptr;
        Engine::GameObject* selector = nullptr;
        /// No more than the deck list holds (extra slots are logged and left empty).
        std::vector<Common::SkillSelectSlot*> skillSelectSlots;
        Common::SkillSelectSlot* selectedSlot = nullptr;
    };
    void Setup(const Parts& parts);

    /// Makes one card slot per card (characters, then skills), in the owned or not-owned list,
    /// then Refresh.
    void OnEnter(const std::any& data) override;
    /// Releases every card slot.
    void OnExit() override;

    /// The deck slots show the deck, the card slots their levels, lists and in-deck marks;
    /// closes the selector and rebuilds both lists' layouts at once.
    void Refresh() override;
    /// Opens the selector for card `selectedSkillId`.
    void OpenSelector(std::int32_t selectedSkillId) override;
    void CloseSelector();
    /// The close button: shows the menu bar again (ILobbyShell) and closes the selector.
    void OnClickSelectorCloseBtn();
    /// The deck-slot tap: puts the selected card into the tapped slot (a card already in the
    /// deck, found in the deck list, swaps places), shows the menu bar, saves and refreshes.
    void SwapSkill(Common::SkillSelectSlot* selectedSlot);
    /// The card-slot tap: the growth popup of the card's type (by screen name), then its
    /// Initialize with this page's Refresh.
    Engine::Task<void> OnClickGrowthSlot(std::int32_t itemId);

    const std::vector<Engine::Ref<Common::SkillGrowthSlot>>& HasSlots() const { return _hasSlots; }
    const std::vector<Engine::Ref<Common::SkillSelectSlot>>& SkillSelectSlots() const {
        return _skillSelectSlots;
    }
    Common::SkillSelectSlot* SelectedSlot() const { return _selectedSlot.Get(); }
    bool IsSelectorOpen() const { return _selector && _selector->ActiveSelf(); }

protected:
    void Awake() override;

private:
    Engine::Ref<Engine::Button> _selectorCloseBtn;
    Engine::Ref<Engine::RectTransform> _hasSlotContainer;
    Engine::Ref<Engine::RectTransform> _notHasSlotContainer;
    Engine::Ref<Engine::GameObject> _selector;
    std::vector<Engine::Ref<Common::SkillSelectSlot>> _skillSelectSlots;
    Engine::Ref<Common::SkillSelectSlot> _selectedSlot;
    std::vector<Engine::Ref<Common::SkillGrowthSlot>> _hasSlots;
    Engine::Connection _selectorClose;
    /// The growth popups being opened; ends with the page.
    Engine::Scope _popupOpens;
};

}  // namespace Quillmoor::Lobby
