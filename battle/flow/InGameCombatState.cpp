/*
 * Runs one wave as a latch: Enter opens the hand and starts at Doing, Update asks CheckCombatState
 * for a result until it gets one, and Exit tidies up what the fight may leave behind. The member
 * CheckCombatState gathers the wave's field and the hero, and the static overload decides from its
 * arguments alone, so the rule needs no running stage. The outcome states are pushed on the flow
 * manager, not run from here, so the frame that decides still adds cost and executes combat.
 */
#include "battle/flow/InGameCombatState.h"

#include "battle/card/InGameBottomUI.h"
#include "battle/card/InGameSkillInput.h"
#include "battle/card/InGameSkillSlot.h"
#include "battle/field/InGameCharacterManager.h"
#include "battle/field/InGameField.h"
#include "battle/field/InGameWave.h"
#include "battle/flow/InGameDefeatState.h"
#include "battle/flow/InGameWinState.h"
#include "battle/skill/InGameSkillManager.h"
#include "battle/stage/InGameStageManager.h"
#include "battle/stage/InGameStarter.h"
#include "battle/unit/CharacterActionHandler.h"
#include "battle/unit/CharacterBase.h"
#include "battle/unit/CharacterInterfaces.h"
#include "core/system/GameFlowManager.h"

namespace Quillmoor::InGame {

void InGameCombatState::Enter() {
    // Any link of this chain may be null; the slots then stay as they are and the fight starts all
    // the same.
    if (InGameStarter* screen = InGameStarter::Instance()) {
        if (InGameBottomUI* bottom = screen->BottomUI()) {
            if (InGameSkillInput* hand = bottom->Skill())
                hand->SetActiveSlots(true);
        }
    }
    // A Win or Defeat kept from an earlier entry would make Update skip its test and push nothing.
    _combatState = CombatState::Doing;
    Character::CharacterActionHandler::SetupCombat();
}

void InGameCombatState::Update(float dt) {
    if (_combatState == CombatState::Doing) {
        // Once decided, never again: the outcome is pushed once, though this state runs on
        // until the pushed one is entered.
        _combatState = CheckCombatState();
        if (System::GameFlowManager* flow = System::GameFlowManager::Instance()) {
            if (_combatState == CombatState::Win)
                flow->PushState<InGameWinState>();
            else if (_combatState == CombatState::Defeat)
                flow->PushState<InGameDefeatState>();
        }
    }
    InGameSkillManager::Instance().AddCost(dt);
    Character::CharacterActionHandler::ExecuteCombat(dt);
}

void InGameCombatState::Exit() {
    // A card may still be aimed when the fight ends, and no other step of this state lets go of
    // it.
    if (InGameSkillSlot* aimed = InGameSkillSlot::SelectedSlot())
        aimed->Reset();
    if (System::GameFlowManager* flow = System::GameFlowManager::Instance())
        flow->SetUpdateSpeed(flow->UpdateDefaultSpeed());
}

InGameCombatState::CombatState InGameCombatState::CheckCombatState() const {
    using Character::IHittable;
    const InGameWave* wave = InGameStageManager::Instance().CurWave();
    const InGameField* field = wave != nullptr ? wave->EnemyField() : nullptr;
    // A missing hero, or one that is not IHittable, becomes null here, which the static test
    // treats as nothing to lose.
    const auto* hero = dynamic_cast<const IHittable*>(InGameCharacterManager::Instance().Hero());
    // A wave whose enemies the camera has not come near enough to make yet is still to be
    // fought, not an empty field: a hero that cleared the last wave early would otherwise win
    // every wave above without meeting it.
    if (field == nullptr || !wave->IsSetup()) {
        const std::vector<Engine::Ref<Character::CharacterBase>> none;
        const CombatState lost = CheckCombatState(none, hero);
        return lost == CombatState::Defeat ? lost : CombatState::Doing;
    }
    return CheckCombatState(field->GetAllCharacters(), hero);
}

InGameCombatState::CombatState InGameCombatState::CheckCombatState(
    const std::vector<Engine::Ref<Character::CharacterBase>>& enemyField,
    const Character::IHittable* hero) {
    int counted = 0;
    int dead = 0;
    for (const auto& entry : enemyField) {
        const Character::CharacterBase* unit = entry.Get();
        if (unit == nullptr || dynamic_cast<const Character::IHittable*>(unit) == nullptr)
            continue;
        // With three entries, one null, one not hittable and one dead, counted and dead are both
        // 1, which is a win.
        ++counted;
        if (unit->IsDead())
            ++dead;
    }
    // Tested before the hero's HP, so a wave is won when its last enemy and the hero fall in the
    // same frame.
    if (dead == counted)
        return CombatState::Win;
    if (hero != nullptr && hero->HPCur() <= 0.0f)
        return CombatState::Defeat;
    return CombatState::Doing;
}

}  // namespace Quillmoor::InGame
