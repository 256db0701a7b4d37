#include "battle/ui/InGameGoldView.h"

namespace Quillmoor::InGame {

void InGameGoldView::Initialize() {}

void InGameGoldView::RefreshGold(int) {}

Engine::Transform* InGameGoldView::GoldIconTr() const {
    return _goldIconTr.Get();
}

}  // namespace Quillmoor::InGame
