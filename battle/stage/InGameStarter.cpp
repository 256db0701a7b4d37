#include "battle/stage/InGameStarter.h"

#include "battle/card/InGameBottomUI.h"
#include "battle/ui/HeroInfo.h"
#include "battle/ui/InGameTopUI.h"

namespace Quillmoor::InGame {

InGameStarter* InGameStarter::Instance() {
    return _instance.Get();
}

InGameTopUI* InGameStarter::TopUI() const {
    return _inGameTopUI.Get();
}

InGameBottomUI* InGameStarter::BottomUI() const {
    return _inGameBottomUI.Get();
}

InGame::HeroInfo* InGameStarter::HeroInfo() const {
    return _heroInfo.Get();
}

bool InGameStarter::IsBattleEnded() {
    const InGameStarter* screen = Instance();
    return screen == nullptr || screen->IsEndGame();
}

void InGameStarter::OnEnter(const std::any&) {}

Engine::Task<void> InGameStarter::SetupInGame(int, int) {
    co_return;
}

Engine::Task<void> InGameStarter::StartInGameWithDelay() {
    co_return;
}

void InGameStarter::ClearInGame() {}

void InGameStarter::OnClickSetting() {}

void InGameStarter::Awake() {
    _instance = this;
}

void InGameStarter::OnDestroy() {}

void InGameStarter::SetupCamera() {}

}  // namespace Quillmoor::InGame
