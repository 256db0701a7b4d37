/*
 * Opens a wave and hands over at once: Enter starts the boss popup if there is one, reports the
 * wave and pushes InGameCombatState, all in the same call. The popup's task is given to the
 * stage's battle scope and the push does not wait for it.
 */
#include "battle/flow/InGameReadyState.h"

#include <any>
#include <string>

#include "battle/flow/InGameCombatState.h"
#include "battle/popup/InGameBossPopup.h"
#include "battle/stage/InGameStageManager.h"
#include "core/system/Debug.h"
#include "core/system/GameFlowManager.h"
#include "core/system/ManagerHub.h"
#include "core/ui/UIManager.h"
#include "framework/attribution/AdjustManager.h"

namespace Quillmoor::InGame {

void InGameReadyState::Enter() {
    Debug::Log("InGameReadyState OnEnter");
    CheckCreateBossPopup();
    const InGameStageManager& stage = InGameStageManager::Instance();
    // Stage 1, wave 4 gives "1stage_4wave_enter".
    TamselFramework::Attribution::AdjustManager::Instance().ReRequestAdsImpressionEvent(
        std::to_string(stage.StageNumber()) + "stage_" + std::to_string(stage.GetCurWaveNumber()) +
        "wave_enter");
    if (System::GameFlowManager* flow = System::GameFlowManager::Instance())
        flow->PushState<InGameCombatState>();
}

void InGameReadyState::Exit() {
    Debug::Log("InGameReadyState OnExit");
}

void InGameReadyState::CheckCreateBossPopup() {
    InGameStageManager& stage = InGameStageManager::Instance();
    const int bossId = stage.GetCurEliteOrBossId();
    // An id of 0 stands for a wave without an elite or boss.
    if (bossId == 0)
        return;
    // The id travels as an int inside std::any, so the receiver has to cast it back to exactly
    // that type.
    if (System::UIManager* ui = System::ManagerHub::UI())
        stage.BattleScope().Run(ui->ShowUIAsync<InGameBossPopup>(std::any(bossId)), "BossPopup");
}

}  // namespace Quillmoor::InGame
