/*
 * Hands out the two parts of the top bar, null when unset, and starts the gold view; the tooltip
 * gets no start here.
 */
#include "battle/ui/InGameTopUI.h"

#include "battle/ui/InGameGoldView.h"
#include "battle/ui/InGameSkillInfo.h"

namespace Quillmoor::InGame {

InGameGoldView* InGameTopUI::GoldView() const {
    return _inGameGoldView.Get();
}

InGameSkillInfo* InGameTopUI::SkillInfo() const {
    return _inGameSkillInfo.Get();
}

void InGameTopUI::Initialize() {
    if (InGameGoldView* gold = _inGameGoldView.Get())
        gold->Initialize();
}

}  // namespace Quillmoor::InGame
