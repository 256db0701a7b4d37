// What a deck page asks of the growth popup it opened: the callback to run after an upgrade
// (the page's own Refresh). The pages open the popups by screen name and see them through
// this interface, so the pages and the popups never name each other's classes.
//
//   UIBase* shown = co_await ui->ShowUIAsync(LobbyCharGrowthPopup::SCREEN_NAME, std::any(id));
//   if (auto* popup = dynamic_cast<IGrowthPopup*>(shown)) popup->Initialize([this] { Refresh(); });
#pragma once
#include <functional>

namespace Quillmoor::Lobby {

class IGrowthPopup {
public:
    virtual ~IGrowthPopup() = default;
    /// After each upgrade the popup levels the card up, saves, then runs
    /// `onCanUpgradeCallback`; a later Initialize replaces it.
    virtual void Initialize(std::function<void()> onCanUpgradeCallback) = 0;
};

}  // namespace Quillmoor::Lobby
