/*
 * Lays the lobby pages side by side and shifts the whole row so that the chosen one fills the
 * screen. Initialize places the pages, gives each button a callback to MovePopups and opens the
 * combat button; later presses arrive through that callback. curIdx holds the page in view, and
 * each shift is worked out from it, so it has to agree with where the row stands.
 */
#include "lobby/shell/LobbyMenuSelector.h"

#include <any>
#include <string>

#include "core/ui/UIManager.h"
#include "engine/Log.h"
#include "engine/tween/Ease.h"
#include "engine/ui/RectTransform.h"
#include "lobby/shell/LobbyManager.h"

namespace Quillmoor::Lobby {

namespace {

Engine::RectTransform* PageRect(UI::UIBase* page) {
    return page != nullptr ? dynamic_cast<Engine::RectTransform*>(page->transform()) : nullptr;
}

}  // namespace

void LobbyMenuSelector::Setup(std::vector<LobbyMenuButton*> buttons,
                              std::vector<UI::UIBase*> popups) {
    // Both lists are read by the enum's value, so their order must follow LobbyMenuType; a missing
    // entry has to stay as null, or the ones after it would move up.
    _buttons.assign(buttons.begin(), buttons.end());
    _popups.assign(popups.begin(), popups.end());
}

void LobbyMenuSelector::Initialize() {
    const float width = System::UIManager::SetupResolution.x;
    // The minus applies before the division, which cuts toward zero: five pages give -5 / 2 = -2,
    // so page 2 stands at 0 and pages 0 and 4 two widths to either side.
    const int first = -LOBBY_MENU_COUNT / 2;
    for (int i = 0; i < LOBBY_MENU_COUNT; ++i) {
        const auto type = static_cast<LobbyMenuType>(i);
        if (Engine::RectTransform* rect = PageRect(Popup(type))) {
            rect->SetAnchoredPosition({static_cast<float>(first + i) * width, 0.0f});
        } else {
            Engine::Log::Error("[ LobbyMenuSelector ] page " + std::to_string(i) +
                               " is missing; its menu button shows nothing");
        }
        if (LobbyMenuButton* button = Button(type))
            button->Initialize(type, [this](LobbyMenuType menuType) { MovePopups(menuType); });
    }
    curIdx = static_cast<int>(LobbyMenuType::Combat);
    // Opened without the callback, since the pages already stand in place; MovePopups would exit
    // and enter them again.
    if (LobbyMenuButton* combat = Button(LobbyMenuType::Combat))
        combat->Open(false);
    LayOutButtons();
}

void LobbyMenuSelector::MovePopups(LobbyMenuType menuType) {
    const float width = System::UIManager::SetupResolution.x;
    // One shift serves the whole row and keeps its spacing. From page 2 to page 0 at a width of
    // 1080 it is +2160, which brings page 0 from -2160 to 0.
    const Engine::Vector2 move{static_cast<float>(curIdx - static_cast<int>(menuType)) * width,
                               0.0f};
    LobbyManager* lobby = LobbyManager::Instance();
    for (const auto& handle : _popups) {
        UI::UIBase* page = handle.Get();
        if (page == nullptr)
            continue;
        if (Engine::RectTransform* rect = PageRect(page)) {
            if (lobby != nullptr)
                lobby->MoveElement(rect, move, SWITCH_SPEED, Engine::Ease::OutQuad);
            else
                rect->SetAnchoredPosition(rect->AnchoredPosition() + move);
        }
        // Pages that were not in view get OnExit too, so it must bear a call without a matching
        // entry. The chosen page is entered after the loop, or it would be exited right away.
        page->OnExit();
    }
    if (UI::UIBase* shown = Popup(menuType))
        shown->OnEnter(std::any());
    curIdx = static_cast<int>(menuType);
}

LobbyMenuButton* LobbyMenuSelector::Button(LobbyMenuType type) const {
    // A negative value turns into a huge index here, so the one size check covers both ends.
    const auto i = static_cast<std::size_t>(type);
    return i < _buttons.size() ? _buttons[i].Get() : nullptr;
}

void LobbyMenuSelector::LayOutButtons() {
    auto* bar = dynamic_cast<Engine::RectTransform*>(transform());
    if (bar == nullptr)
        return;
    float total = 0.0f;
    for (const auto& button : _buttons) {
        if (auto* rect =
                button ? dynamic_cast<Engine::RectTransform*>(button->transform()) : nullptr)
            total += rect->SizeDelta().x;
    }
    // Half the space left over goes before the first button. Five buttons of 200 on a bar of 1080
    // start at 40 and get the positions 140, 340, 540, 740 and 940.
    float x = (bar->GetRect().width - total) / 2.0f;
    for (const auto& button : _buttons) {
        auto* rect = button ? dynamic_cast<Engine::RectTransform*>(button->transform()) : nullptr;
        if (rect == nullptr)
            continue;
        const float width = rect->SizeDelta().x;
        rect->SetAnchoredPosition({x + width / 2.0f, rect->AnchoredPosition().y});
        x += width;
    }
}

UI::UIBase* LobbyMenuSelector::Popup(LobbyMenuType type) const {
    const auto i = static_cast<std::size_t>(type);
    return i < _popups.size() ? _popups[i].Get() : nullptr;
}

}  // namespace Quillmoor::Lobby
