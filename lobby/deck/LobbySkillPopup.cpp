/*
 * Keeps the deck page in step with the save data, which holds the deck list and the card levels;
 * the slots only display them. OnEnter makes the card slots and ends in Refresh, which redraws
 * everything from the save data and closes the selector. A change runs the other way: OpenSelector
 * puts a card into _selectedSlot, the tapped deck slot arrives in SwapSkill, the deck list is
 * edited and saved, and Refresh redraws from it. Setup has to run before Awake, because Awake
 * connects only a close button that is already set.
 */
#include "lobby/deck/LobbySkillPopup.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "core/data/SheetEnums.h"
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
#include "lobby/growth/LobbySkillGrowthPopup.h"
#include "lobby/shell/ILobbyShell.h"

namespace Quillmoor::Lobby {

namespace {

// The area has no part of its own in Parts, so it is reached through the owned list. Null without
// that list, and the callers then skip hiding, showing or rebuilding it.
Engine::GameObject* ListArea(const Engine::Ref<Engine::RectTransform>& hasSlotContainer) {
    return hasSlotContainer ? hasSlotContainer->gameObject()->Parent() : nullptr;
}

}  // namespace

void LobbySkillPopup::Setup(const Parts& parts) {
    _selectorCloseBtn = parts.selectorCloseBtn;
    _hasSlotContainer = parts.hasSlotContainer;
    _notHasSlotContainer = parts.notHasSlotContainer;
    _selector = parts.selector;
    _skillSelectSlots.assign(parts.skillSelectSlots.begin(), parts.skillSelectSlots.end());
    _selectedSlot = parts.selectedSlot;
}

void LobbySkillPopup::Awake() {
    UIBase::Awake();
    if (_selectorCloseBtn)
        _selectorClose = _selectorCloseBtn->OnClick.Connect([this] { OnClickSelectorCloseBtn(); });
}

void LobbySkillPopup::OnEnter(const std::any& data) {
    UIBase::OnEnter(data);
    // This slot only displays the card to equip, so its button is off; OpenSelector also gives it
    // an empty callback.
    if (_selectedSlot)
        _selectedSlot->SetEnableBtn(false);
    System::SaveManager* save = DeckServices::SaveData();
    if (save != nullptr && _hasSlotContainer && _notHasSlotContainer) {
        // The growth entries decide which cards get a slot: a null entry or level 0 goes to the
        // not-owned list, level 1 and up to the owned one. Refresh later moves these slots between
        // the lists but makes no new ones.
        for (const auto& [id, growth] : save->GetAllGrowthData()) {
            const bool owned = growth && growth->Level > 0;
            Engine::RectTransform* parent =
                owned ? _hasSlotContainer.Get() : _notHasSlotContainer.Get();
            auto* slot = Common::AddressableUtil::Instantiate<Common::SkillGrowthSlot>(
                Common::SkillGrowthSlot::TEMPLATE_KEY, parent);
            if (slot == nullptr)
                continue;
            _hasSlots.emplace_back(slot);
            // The handler keeps its own copy of the id, since it runs long after this loop has
            // moved on.
            const std::int32_t itemId = id;
            slot->Initialize(itemId,
                             [this, itemId] { _popupOpens.Run(OnClickGrowthSlot(itemId)); });
        }
    }
    Refresh();
}

void LobbySkillPopup::OnExit() {
    UIBase::OnExit();
    for (const auto& slot : _hasSlots) {
        if (slot)
            Common::AddressableUtil::Release(slot->gameObject());
    }
    // OnEnter appends to this list, so it must be empty before the next entry or released slots
    // would stay in it.
    _hasSlots.clear();
}

// Also the callback handed to the growth popups, so it must work at any time while the page is
// alive, with the selector open or closed.
void LobbySkillPopup::Refresh() {
    System::SaveManager* save = DeckServices::SaveData();
    const auto deck = save != nullptr ? save->EquipDeckIds().Value() : nullptr;
    for (std::size_t i = 0; i < _skillSelectSlots.size(); ++i) {
        Common::SkillSelectSlot* slot = _skillSelectSlots[i].Get();
        if (slot == nullptr)
            continue;
        // 0 is the empty-slot id. With four deck entries and five slots, index 4 keeps 0 and is
        // logged; without save data that holds for every slot.
        std::int32_t id = 0;
        if (deck && i < deck->size())
            id = (*deck)[i];
        else
            Engine::Log::Error("[ LobbySkillPopup ] deck slot " + std::to_string(i) +
                               " has no entry in the deck list; it stays empty");
        slot->SetData(static_cast<int>(i), id,
                      [this](Common::SkillSelectSlot* tapped) { SwapSkill(tapped); });
    }
    for (const auto& handle : _hasSlots) {
        Common::SkillGrowthSlot* slot = handle.Get();
        if (slot == nullptr)
            continue;
        // Must come before the list is chosen: it rereads Level from the save data, and the parent
        // below depends on Level.
        slot->Refresh();
        // The mark is cleared first and set again only for a card still in the deck, so a card
        // just swapped out loses it.
        slot->SetEquip(false);
        // A card drawn or levelled since the page was built changes list.
        Engine::RectTransform* parent =
            slot->Level > 0 ? _hasSlotContainer.Get() : _notHasSlotContainer.Get();
        if (parent != nullptr)
            slot->gameObject()->SetParent(parent->gameObject(), false);
        if (DeckServices::DeckContains(slot->ID))
            slot->SetEquip(true);
    }
    // Comes before the layout rebuild because it reactivates the card area that OpenSelector
    // hides. It also means that any Refresh ends a selection in progress.
    CloseSelector();
    // Both lists have their final sizes in this frame.
    Engine::Canvas::UpdateAllCanvases();
    if (Engine::GameObject* area = ListArea(_hasSlotContainer))
        Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(
            dynamic_cast<Engine::RectTransform*>(area->transform()));
}

// Only shows the choice; the deck is not touched until a deck slot is tapped. The card id is held
// by _selectedSlot alone, where SwapSkill reads it back, and index -1 keeps that slot apart from
// real deck positions.
void LobbySkillPopup::OpenSelector(std::int32_t selectedSkillId) {
    if (_selector)
        _selector->SetActive(true);
    if (_selectedSlot)
        _selectedSlot->SetData(-1, selectedSkillId, {});
    if (Engine::GameObject* area = ListArea(_hasSlotContainer))
        area->SetActive(false);
    // The tap handlers were attached by the last Refresh; here the buttons are merely enabled, so
    // deck slots react only while the selector is open.
    for (const auto& slot : _skillSelectSlots) {
        if (!slot)
            continue;
        slot->SetEnableBtn(true);
        slot->PlayAnimation();
    }
}

// Undoes each step of OpenSelector except the card held in _selectedSlot. It is harmless when the
// selector is already closed, which Refresh relies on. The menu bar is left to the callers.
void LobbySkillPopup::CloseSelector() {
    if (_selector)
        _selector->SetActive(false);
    if (Engine::GameObject* area = ListArea(_hasSlotContainer))
        area->SetActive(true);
    for (const auto& slot : _skillSelectSlots) {
        if (!slot)
            continue;
        slot->SetEnableBtn(false);
        slot->StopAnimation();
    }
}

// Cancels the selection: the deck is neither changed nor saved.
void LobbySkillPopup::OnClickSelectorCloseBtn() {
    DeckServices::PlaySfx(System::SFX::SFX_Button_Big);
    if (ILobbyShell* lobby = ILobbyShell::Instance())
        lobby->SetActiveMenuSelector(true);
    CloseSelector();
}

void LobbySkillPopup::SwapSkill(Common::SkillSelectSlot* selectedSlot) {
    DeckServices::PlaySfx(System::SFX::SFX_Button_Medium);
    System::SaveManager* save = DeckServices::SaveData();
    const auto deck = save != nullptr ? save->EquipDeckIds().Value() : nullptr;
    const std::int32_t card = _selectedSlot ? _selectedSlot->SlotDeckId : 0;
    const int k = selectedSlot != nullptr ? selectedSlot->SlotIndex : -1;
    // Everything is checked before the first write. A null slot gives k = -1 and ends here, so
    // selectedSlot can be used freely further down; with three deck entries, k = 3 is refused too.
    // The refusal still brings back the menu bar and closes the selector, so the player is not
    // left stuck in it.
    if (!deck || card == 0 || k < 0 || static_cast<std::size_t>(k) >= deck->size()) {
        Engine::Log::Error("[ LobbySkillPopup ] no card to equip into deck slot " +
                           std::to_string(k) + "; the deck is unchanged");
        if (ILobbyShell* lobby = ILobbyShell::Instance())
            lobby->SetActiveMenuSelector(true);
        CloseSelector();
        return;
    }
    // The deck list is searched, not the slots: a card can never be in the deck twice.
    const auto found = std::find(deck->begin(), deck->end(), card);
    // With deck {5, 7, 9}, card 5 and k = 2, the card is found at index 0, which takes the 9, and
    // index 2 takes the 5: {9, 7, 5}. Tapping the slot that already holds the card writes the same
    // value back. A card not in the deck just replaces entry k, and the old entry leaves the deck.
    if (found != deck->end()) {
        *found = (*deck)[static_cast<std::size_t>(k)];
        (*deck)[static_cast<std::size_t>(k)] = card;
        // The deck may hold more entries than the page has slots, so the other half of the swap
        // may have no slot to redraw.
        const auto j = static_cast<std::size_t>(found - deck->begin());
        if (j < _skillSelectSlots.size() && _skillSelectSlots[j])
            _skillSelectSlots[j]->SetData(static_cast<int>(j), (*deck)[j],
                                          [this](Common::SkillSelectSlot* s) { SwapSkill(s); });
    } else {
        (*deck)[static_cast<std::size_t>(k)] = card;
    }
    selectedSlot->SetData(k, card, [this](Common::SkillSelectSlot* s) { SwapSkill(s); });
    if (ILobbyShell* lobby = ILobbyShell::Instance())
        lobby->SetActiveMenuSelector(true);
    // Saving follows both writes, so a half-done swap, with one card twice, is not stored.
    DeckServices::Save();
    Refresh();
}

// Started from a card slot through _popupOpens. An id without a row, or a row of another type,
// ends after the click sound with no popup.
Engine::Task<void> LobbySkillPopup::OnClickGrowthSlot(std::int32_t itemId) {
    DeckServices::PlaySfx(System::SFX::SFX_Button_Big);
    const auto* item = DeckServices::FindItemSkill(itemId);
    if (item == nullptr)
        co_return;
    std::string_view screen;
    switch (item->ItemSkillType) {
        case Tamsel::Zqv::ItemSkillType::Skill:
            screen = LobbySkillGrowthPopup::SCREEN_NAME;
            break;
        case Tamsel::Zqv::ItemSkillType::Character:
            screen = LobbyCharGrowthPopup::SCREEN_NAME;
            break;
        default:
            co_return;
    }
    System::UIManager* ui = System::ManagerHub::UI();
    if (ui == nullptr)
        co_return;
    Engine::Task<UI::UIBase*> showing = ui->ShowUIAsync(screen, std::any(itemId), true);
    UI::UIBase* shown = co_await showing;
    // The cast gives null both when no popup was shown and when it is not a growth popup. The
    // callback may outlive this page, so it holds a Ref and tests it instead of capturing this.
    if (auto* popup = dynamic_cast<IGrowthPopup*>(shown)) {
        Engine::Ref<LobbySkillPopup> page = this;
        popup->Initialize([page] {
            if (page)
                page->Refresh();
        });
    }
}

}  // namespace Quillmoor::Lobby
