/*
 * Decides what follows a won wave. The last wave ends the battle here, while an earlier one goes
 * through GoNextWave to the ready state. Both paths meet at the wave counter, which is raised only
 * after IsLastWave has been asked about the wave just won.
 */
#include "battle/flow/InGameWinState.h"

#include <any>

#include "battle/flow/InGameReadyState.h"
#include "battle/popup/InGameEndPopup.h"
#include "battle/stage/InGameStageManager.h"
#include "battle/stage/InGameStarter.h"
#include "battle/ui/HeroInfo.h"
#include "core/save/SaveManager.h"
#include "core/system/GameFlowManager.h"
#include "core/system/ManagerHub.h"
#include "core/ui/UIManager.h"
#include "engine/Log.h"

namespace Quillmoor::InGame {

void InGameWinState::Enter() {
    // A result already shown is final.
    if (InGameStarter::IsBattleEnded())
        return;
    InGameStageManager& stage = InGameStageManager::Instance();
    if (stage.IsLastWave()) {
        InGameStarter::Instance()->SetIsEndGame(true);
        // The true marks the stage as cleared; InGameDefeatState passes false to the same popup.
        if (System::UIManager* ui = System::ManagerHub::UI())
            stage.BattleScope().Run(ui->ShowUIAsync<InGameEndPopup>(std::any(true)), "EndPopup");
        // A failed save is only logged: the popup is already requested and the stage still ends as
        // won.
        if (System::SaveManager* save = System::ManagerHub::Save()) {
            if (auto saved = save->SaveUserData(); !saved)
                Engine::Log::Error("[InGameWinState] the cleared stage was not saved: " +
                                   saved.Error());
        }
    } else {
        GoNextWave();
    }
    // The ready state, entered later, opens the next wave as the current one.
    stage.Wave().SetValue(stage.Wave().Value() + 1);
}

void InGameWinState::GoNextWave() {
    // The push comes first and does not depend on the screen, so without a starter or a hero panel
    // only the speech bubble is lost.
    if (System::GameFlowManager* flow = System::GameFlowManager::Instance())
        flow->PushState<InGameReadyState>();
    if (InGameStarter* screen = InGameStarter::Instance()) {
        if (InGame::HeroInfo* hero = screen->HeroInfo())
            hero->ShowWaveEndSpeechBubble();
    }
}

}  // namespace Quillmoor::InGame
