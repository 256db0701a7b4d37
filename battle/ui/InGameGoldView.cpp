#include "battle/ui/InGameGoldView.h"

#include <string>

#include "battle/stage/InGameStageManager.h"

namespace Quillmoor::InGame {

void InGameGoldView::Initialize() {
    RefreshGold(0);
    // The stage makes its values anew at each battle: drop the last battle's subscription.
    _goldConnection.Disconnect();
    _goldConnection = InGameStageManager::Instance().Gold().OnValueChanged.Connect(
        [this](int gold) { RefreshGold(gold); });
}

void InGameGoldView::RefreshGold(int gold) {
    if (Engine::Text* text = _goldText.Get())
        text->SetText(std::to_string(gold));
}

Engine::Transform* InGameGoldView::GoldIconTr() const {
    return _goldIconTr.Get();
}

}  // namespace Quillmoor::InGame
