/*
 * Moves the battle's skill panel under this component when it wakes and hands it back when it is
 * disabled, with the panel and its old parent remembered between the two calls.
 */
#include "lobby/tutorial/Execute_ItemSkill_43203.h"

#include "battle/stage/InGameStarter.h"
#include "battle/ui/InGameSkillInfo.h"
#include "battle/ui/InGameTopUI.h"

namespace Quillmoor::System {

void Execute_ItemSkill_43203::Lift(Engine::Transform* panel) {
    if (panel == nullptr)
        return;
    target = panel;
    initParent = panel->Parent();
    panel->SetParent(transform(), true);
}

void Execute_ItemSkill_43203::Awake() {
    const InGame::InGameStarter* screen = InGame::InGameStarter::Instance();
    const InGame::InGameTopUI* top = screen != nullptr ? screen->TopUI() : nullptr;
    InGame::InGameSkillInfo* info = top != nullptr ? top->SkillInfo() : nullptr;
    if (info != nullptr)
        Lift(info->transform());
}

void Execute_ItemSkill_43203::OnDisable() {
    Engine::Transform* panel = target.Get();
    Engine::Transform* parent = initParent.Get();
    // The last check limits the return to a panel still under this transform, so a second disable,
    // or a panel moved elsewhere meanwhile, changes nothing.
    if (panel != nullptr && parent != nullptr && panel->Parent() == transform())
        panel->SetParent(parent, true);
}

}  // namespace Quillmoor::System
