// The character page, parked one screen below the lobby and slid up over the combat page by
// its character button: a preview of the deck's first entries and a slot for every character
// card, owned and not owned. Tapping a character opens its growth popup. Its card slots are
// made at its own entry (the lobby's load) and released at its exit; Refresh moves them
// between the lists. Its selector exists, but nothing in the lobby opens it.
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
#include "lobby/deck/CharGrowthSlot.h"
#include "lobby/deck/CharSelectSlot.h"
#include "lobby/deck/IDeckPage.h"

namespace Quillmoor::Lobby {

class LobbyCharDeckPopup final : public UI::UIBase, public IDeckPage {
public:
    static constexpr UI::UIPropertyAttribute UI_PROPERTY{UI::UIType::Popup,
                                                         "UI/LobbyCharDeckPopup"};

    struct Parts {
        Engine::Button* backBtn = nullptr;
        Engine::Button* selectorCloseBtn = nullptr;
        Engine::RectTransform* hasSlotContainer = nullptr;
        Engine::RectTransform* notHasSlotContainer = nullptr;
        Engine::GameObject* selector = nullptr;
        std::vector<Common::CharSelectSlot*> charSelectSlots;
        Common::CharSelectSlot* selectedSlot = nullptr;
    };
    void Setup(const Parts& parts);

    void OnEnter(const std::any& data) override;
    void OnExit() override;

    void Refresh() override;
    void OpenSelector(std::int32_t selectedCharId) override;
    void CloseSelector();
    /// Lowers the page (ILobbyShell).
    void OnClickBackBtn();
    void OnClickSelectorCloseBtn();
    /// As LobbySkillPopup::SwapSkill with the preview slots; the menu bar is not touched.
    void SwapCharacter(Common::CharSelectSlot* selectedSlot);
    /// The card-slot tap: always the character growth popup.
    Engine::Task<void> OnClickGrowthSlot(std::int32_t charId);

    const std::vector<Engine::Ref<Common::CharGrowthSlot>>& HasSlots() const { return _hasSlots; }
    const std::vector<Engine::Ref<Common::CharSelectSlot>>& CharSelectSlots() const {
        return _charSelectSlots;
    }
    Common::CharSelectSlot* SelectedSlot() const { return _selectedSlot.Get(); }
    bool IsSelectorOpen() const { return _selector && _selector->ActiveSelf(); }

protected:
    void Awake() override;

private:
    Engine::Ref<Engine::Button> _backBtn;
    Engine::Ref<Engine::Button> _selectorCloseBtn;
    Engine::Ref<Engine::RectTransform> _hasSlotContainer;
    Engine::Ref<Engine::RectTransform> _notHasSlotContainer;
    Engine::Ref<Engine::GameObject> _selector;
    std::vector<Engine::Ref<Common::CharSelectSlot>> _charSelectSlots;
    Engine::Ref<Common::CharSelectSlot> _selectedSlot;
    std::vector<Engine::Ref<Common::CharGrowthSlot>> _hasSlots;
    Engine::Connection _back;
    Engine::Connection _selectorClose;
    Engine::Scope _popupOpens;
};

}  // namespace Quillmoor::Lobby
