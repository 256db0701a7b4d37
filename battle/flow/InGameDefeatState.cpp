/*
 * Closes a battle as lost within a single Enter call, leaving nothing for later frames to do.
 */
#include "battle/flow/InGameDefeatState.h"

#include <any>
#include <string>

#include "battle/popup/InGameEndPopup.h"
#include "battle/stage/InGameStageManager.h"
#include "battle/stage/InGameStarter.h"
#include "core/system/ManagerHub.h"
#include "core/ui/UIManager.h"
#include "framework/attribution/AdjustManager.h"

namespace Quillmoor::InGame {

void InGameDefeatState::Enter() {
    // Giving up while a result is shown would credit and record the battle twice.
    if (InGameStarter::IsBattleEnded())
        return;
    InGameStageManager& stage = InGameStageManager::Instance();
    // Stage 3, wave 2 gives "3stage_2wave_lose".
    TamselFramework::Attribution::AdjustManager::Instance().ReRequestAdsImpressionEvent(
        std::to_string(stage.StageNumber()) + "stage_" + std::to_string(stage.GetCurWaveNumber()) +
        "wave_lose");
    // Set before the popup is requested: showing it is asynchronous, and the battle has to count
    // as ended while it is still on its way.
    InGameStarter::Instance()->SetIsEndGame(true);
    if (System::UIManager* ui = System::ManagerHub::UI())
        stage.BattleScope().Run(ui->ShowUIAsync<InGameEndPopup>(std::any(false)), "EndPopup");
}

}  // namespace Quillmoor::InGame
