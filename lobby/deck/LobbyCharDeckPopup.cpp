/*
 * Shows the deck preview above the owned and unowned character lists and lets the player put a
 * character into a deck slot. OnEnter builds the list cards and OnExit releases them, while
 * Refresh redraws cards and preview from the save data. A tap on a card opens its growth popup;
 * OpenSelector then arms the preview slots, and a tap on one runs SwapCharacter, which edits the
 * deck, saves and refreshes. The chosen card travels between those two steps in _selectedSlot.
 */
#include "lobby/deck/LobbyCharDeckPopup.h"

#include <algorithm>
#include <string>

#include "core/save/SaveManager.h"
#include "core/system/ManagerHub.h"
#include "core/ui/UIManager.h"
#include "core/util/AddressableUtil.h"
#include "engine/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutGroup.h"
#include "lobby/deck/DeckServices.h"
#include "lobby/growth/IGrowthPopup.h"
#include "lobby/growth/LobbyCharGrowthPopup.h"
#include "lobby/shell/ILobbyShell.h"

namespace Quillmoor::Lobby {

namespace {

// The parent of the owned list's container is what the selector hides and shows; null when the
// container is missing.
Engine::GameObject* ListArea(const Engine::Ref<Engine::RectTransform>& hasSlotContainer) {
    return hasSlotContainer ? hasSlotContainer->gameObject()->Parent() : nullptr;
}

}  // namespace

void LobbyCharDeckPopup::Setup(const Parts& parts) {
    _backBtn = parts.backBtn;
    _selectorCloseBtn = parts.selectorCloseBtn;
    _hasSlotContainer = parts.hasSlotContainer;
    _notHasSlotContainer = parts.notHasSlotContainer;
    _selector = parts.selector;
    _charSelectSlots.assign(parts.charSelectSlots.begin(), parts.charSelectSlots.end());
    _selectedSlot = parts.selectedSlot;
}

void LobbyCharDeckPopup::Awake() {
    UIBase::Awake();
    if (_backBtn)
        _back = _backBtn->OnClick.Connect([this] { OnClickBackBtn(); });
    if (_selectorCloseBtn)
        _selectorClose = _selectorCloseBtn->OnClick.Connect([this] { OnClickSelectorCloseBtn(); });
}

// Creates a card for each character in the save data, owned or not. Each entry adds to _hasSlots,
// so OnExit has to run before the next one or the cards would double.
void LobbyCharDeckPopup::OnEnter(const std::any& data) {
    UIBase::OnEnter(data);
    // This slot only displays the chosen character, so its button and arrow are off.
    if (_selectedSlot)
        _selectedSlot->SetEnableBtn(false);
    CloseSelector();
    System::SaveManager* save = DeckServices::SaveData();
    if (save == nullptr || !save->HasChars().Value() || !_hasSlotContainer || !_notHasSlotContainer)
        return;
    // The preview waits for Refresh, which the combat page's character button runs.
    for (const auto& [id, growth] : *save->HasChars().Value()) {
        // Level 0 or a null growth entry counts as not owned.
        const bool owned = growth && growth->Level > 0;
        Engine::RectTransform* parent =
            owned ? _hasSlotContainer.Get() : _notHasSlotContainer.Get();
        auto* slot = Common::AddressableUtil::Instantiate<Common::CharGrowthSlot>(
            Common::CharGrowthSlot::TEMPLATE_KEY, parent);
        if (slot == nullptr)
            continue;
        // Both lists share this one vector, despite its name; only the parent tells them apart.
        _hasSlots.emplace_back(slot);
        // The handler outlives this loop pass, so it captures its own copy of the id.
        const std::int32_t charId = id;
        slot->Initialize(charId, [this, charId] { _popupOpens.Run(OnClickGrowthSlot(charId)); });
    }
}

// Releases the card objects before dropping the handles; clearing first would lose the only list
// of what to release.
void LobbyCharDeckPopup::OnExit() {
    UIBase::OnExit();
    for (const auto& slot : _hasSlots) {
        if (slot)
            Common::AddressableUtil::Release(slot->gameObject());
    }
    _hasSlots.clear();
}

// Reuses the cards OnEnter made, so it adds none for a character that entered the save data since.
void LobbyCharDeckPopup::Refresh() {
    System::SaveManager* save = DeckServices::SaveData();
    const auto deck = save != nullptr ? save->EquipDeckIds().Value() : nullptr;
    for (std::size_t i = 0; i < _charSelectSlots.size(); ++i) {
        Common::CharSelectSlot* slot = _charSelectSlots[i].Get();
        if (slot == nullptr)
            continue;
        // 0 means an empty slot and leaves the preview blank, also when the deck list is shorter
        // than the preview.
        std::int32_t id = 0;
        if (deck && i < deck->size())
            id = (*deck)[i];
        else
            Engine::Log::Error("[ LobbyCharDeckPopup ] preview slot " + std::to_string(i) +
                               " has no entry in the deck list; it stays empty");
        slot->SetData(static_cast<int>(i), id,
                      [this](Common::CharSelectSlot* tapped) { SwapCharacter(tapped); });
    }
    for (const auto& handle : _hasSlots) {
        Common::CharGrowthSlot* slot = handle.Get();
        if (slot == nullptr)
            continue;
        // Must come before the parent is chosen below, as it updates Level: a card that went from
        // 0 to 1 moves to the owned list here.
        slot->Refresh();
        slot->SetEquip(false);
        Engine::RectTransform* parent =
            slot->Level > 0 ? _hasSlotContainer.Get() : _notHasSlotContainer.Get();
        if (parent != nullptr)
            slot->gameObject()->SetParent(parent->gameObject(), false);
        if (DeckServices::DeckContains(slot->ID))
            slot->SetEquip(true);
    }
    // Closing the selector makes the list area active again before its layout is rebuilt.
    CloseSelector();
    Engine::Canvas::UpdateAllCanvases();
    if (Engine::GameObject* area = ListArea(_hasSlotContainer))
        Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(
            dynamic_cast<Engine::RectTransform*>(area->transform()));
}

void LobbyCharDeckPopup::OpenSelector(std::int32_t selectedCharId) {
    if (_selector)
        _selector->SetActive(true);
    // Keeps the chosen id in SlotCharId, where SwapCharacter reads it. Index -1 and the empty
    // callback mark a slot that stands for no deck position.
    if (_selectedSlot)
        _selectedSlot->SetData(-1, selectedCharId, {});
    if (Engine::GameObject* area = ListArea(_hasSlotContainer))
        area->SetActive(false);
    for (const auto& slot : _charSelectSlots) {
        if (slot)
            slot->SetEnableBtn(true);
    }
}

// The reverse of OpenSelector, except that _selectedSlot keeps its character. Calling it with the
// selector already closed changes nothing, so OnEnter and Refresh use it to reach a known state.
void LobbyCharDeckPopup::CloseSelector() {
    if (_selector)
        _selector->SetActive(false);
    if (Engine::GameObject* area = ListArea(_hasSlotContainer))
        area->SetActive(true);
    for (const auto& slot : _charSelectSlots) {
        if (slot)
            slot->SetEnableBtn(false);
    }
}

void LobbyCharDeckPopup::OnClickBackBtn() {
    DeckServices::PlaySfx(System::SFX::SFX_Button_Big);
    if (ILobbyShell* lobby = ILobbyShell::Instance())
        lobby->MoveCharDeckDown();
}

void LobbyCharDeckPopup::OnClickSelectorCloseBtn() {
    DeckServices::PlaySfx(System::SFX::SFX_Button_Big);
    CloseSelector();
}

// Puts the chosen character into the tapped slot. With a deck of 11, 12, 13, choosing 13 for slot
// 0 gives 13, 12, 11, as the two trade places; choosing 14 for slot 1 gives 11, 14, 13, and 12
// leaves the deck.
void LobbyCharDeckPopup::SwapCharacter(Common::CharSelectSlot* selectedSlot) {
    DeckServices::PlaySfx(System::SFX::SFX_Button_Medium);
    System::SaveManager* save = DeckServices::SaveData();
    const auto deck = save != nullptr ? save->EquipDeckIds().Value() : nullptr;
    const std::int32_t card = _selectedSlot ? _selectedSlot->SlotCharId : 0;
    const int k = selectedSlot != nullptr ? selectedSlot->SlotIndex : -1;
    // k is checked for being negative before the cast, which would turn -1 into a huge index. A
    // null selectedSlot also gives -1, so past this test the pointer can be used.
    if (!deck || card == 0 || k < 0 || static_cast<std::size_t>(k) >= deck->size()) {
        Engine::Log::Error("[ LobbyCharDeckPopup ] no character to put into deck slot " +
                           std::to_string(k) + "; the deck is unchanged");
        CloseSelector();
        return;
    }
    // Looking the card up first keeps it from ending up in the deck twice.
    const auto found = std::find(deck->begin(), deck->end(), card);
    if (found != deck->end()) {
        *found = (*deck)[static_cast<std::size_t>(k)];
        (*deck)[static_cast<std::size_t>(k)] = card;
        // The displaced character now sits in the chosen card's old position j, so that preview
        // slot is redrawn too, if the preview has one.
        const auto j = static_cast<std::size_t>(found - deck->begin());
        if (j < _charSelectSlots.size() && _charSelectSlots[j])
            _charSelectSlots[j]->SetData(static_cast<int>(j), (*deck)[j],
                                         [this](Common::CharSelectSlot* s) { SwapCharacter(s); });
    } else {
        (*deck)[static_cast<std::size_t>(k)] = card;
    }
    selectedSlot->SetData(k, card, [this](Common::CharSelectSlot* s) { SwapCharacter(s); });
    // The deck list was edited in place, so saving comes after both writes; Refresh then redraws
    // the equip marks and closes the selector.
    DeckServices::Save();
    Refresh();
}

// Opens the growth popup for charId and, once it is shown, gives it a callback that refreshes this
// page.
Engine::Task<void> LobbyCharDeckPopup::OnClickGrowthSlot(std::int32_t charId) {
    DeckServices::PlaySfx(System::SFX::SFX_Button_Big);
    System::UIManager* ui = System::ManagerHub::UI();
    if (ui == nullptr)
        co_return;
    Engine::Task<UI::UIBase*> showing =
        ui->ShowUIAsync(LobbyCharGrowthPopup::SCREEN_NAME, std::any(charId), true);
    UI::UIBase* shown = co_await showing;
    // The cast gives null both for a failed open and for a screen that is no growth popup; no
    // callback is set then.
    if (auto* popup = dynamic_cast<IGrowthPopup*>(shown)) {
        // The callback may run after this page is gone, so it holds a Ref and tests it instead of
        // capturing this.
        Engine::Ref<LobbyCharDeckPopup> page = this;
        popup->Initialize([page] {
            if (page)
                page->Refresh();
        });
    }
}

}  // namespace Quillmoor::Lobby
