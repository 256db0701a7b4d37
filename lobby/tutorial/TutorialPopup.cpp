/*
 * Plays one tutorial group from start to end as a coroutine. Entering the popup with a group
 * number loads that group's rows and starts the loop, which activates the handler matching a row,
 * waits for it to complete and then sits out the row's delay. In the tutorial scene the update
 * speed is 0 while a step is up and returns to the default for a non-zero delay. After the last
 * row the loop frees the manager's popup slot and has the manager move to the next group.
 */
#include "lobby/tutorial/TutorialPopup.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "core/system/Debug.h"
#include "core/system/GameFlowManager.h"
#include "core/system/ManagerHub.h"
#include "core/ui/UIManager.h"
#include "engine/Await.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "lobby/tutorial/TutorialManager.h"

namespace Quillmoor::System {

namespace {

using Tamsel::Zqv::ExecutionType;

bool InTutorialScene() {
    const Engine::Scene* scene = Engine::SceneManager::GetActiveScene();
    return scene != nullptr && scene->Name() == TutorialPopup::TUTORIAL_SCENE;
}

// Zero as the sheet's float compare has it: below a millionth of itself, or a denormal.
bool IsZeroDelay(float delay) {
    const float magnitude = std::fabs(delay);
    // The second term makes an exact 0 count as zero, since the strict comparison 0 < 0 would
    // fail. A delay of 0.5 gives 0.5 < 0.0000005, so it is not zero.
    return magnitude < std::max(1e-6f * magnitude, std::numeric_limits<float>::denorm_min() * 8.0f);
}

const char* TypeName(ExecutionType type) {
    switch (type) {
        case ExecutionType::Dialog:
            return "Dialog";
        case ExecutionType::Focusing:
            return "Focusing";
        case ExecutionType::Execute:
            return "Execute";
    }
    // Reached for a value outside the three types; the step log then prints the number instead.
    return nullptr;
}

void SetActive(Engine::Component* handler, bool active) {
    if (handler != nullptr)
        handler->gameObject()->SetActive(active);
}

}  // namespace

// A handler left null here is tolerated: its rows are skipped with a warning.
void TutorialPopup::Setup(DialogTutorialHandler* dialog, FocusTutorialHandler* focus,
                          ExecuteTutorialHandler* execute) {
    _dialogTutorialHandler = dialog;
    _focusTutorialHandler = focus;
    _executeTutorialHandler = execute;
}

void TutorialPopup::OnEnter(const std::any& data) {
    UIBase::OnEnter(data);
    // A pooled popup entered again runs only the new group.
    _stepLoop.Cancel();
    // The pointer form yields null on a mismatch instead of throwing, but the type must match
    // exactly: a group passed as another integer type is refused.
    const auto* group = std::any_cast<std::int32_t>(&data);
    if (group == nullptr) {
        // Nothing to run: a dim left on screen would block the game, so the popup goes.
        Debug::LogError("[ Tutorial ] the tutorial popup was shown without a group number");
        if (UIManager* ui = ManagerHub::UI())
            ui->HideUI(this);
        return;
    }
    _tutorialGroupId = *group;
    _tutorialDataList = TutorialManager::GetTutorialGroup(_tutorialGroupId);
    _stepLoop.Run(StartTutorial(), "StartTutorial");
}

Engine::Task<void> TutorialPopup::StartTutorial() {
    // Local copies, because another OnEnter overwrites the members. They also keep the row alive
    // while its handler works from the pointer it was given.
    const std::vector<TutorialData> rows = _tutorialDataList;
    const std::int32_t groupId = _tutorialGroupId;
    for (const TutorialData& row : rows) {
        if (InTutorialScene()) {
            if (GameFlowManager* flow = GameFlowManager::Instance())
                flow->SetUpdateSpeed(0.0f);
        }
        if (TutorialManager* manager = ManagerHub::Tutorial())
            manager->ShowTutorialPopup();

        const char* type = TypeName(row.ExecutionType);
        Debug::Log("[ Tutorial ] group " + std::to_string(groupId) + " row " +
                   std::to_string(row.ID) + " " +
                   (type != nullptr ? type : std::to_string(static_cast<int>(row.ExecutionType))) +
                   " " + row.Key);
        TutorialHandlerBase* handler = SetupTutorial(row);
        if (handler == nullptr) {
            // Nothing could ever complete this row; the lesson goes on without it.
            Debug::LogWarning("[ Tutorial ] row " + std::to_string(row.ID) +
                              " has no step handler for ExecutionType " +
                              std::to_string(static_cast<int>(row.ExecutionType)) +
                              ": the step is skipped");
            continue;
        }
        // Taken only after SetupTutorial, as Initialize replaces the completion source; an earlier
        // task would belong to the previous step.
        Engine::Task<bool> completed = handler->GetAwaiter();
        co_await completed;

        // With no delay the popup stays up and the speed stays as it is between rows. A delay of
        // 1.5 hides the popup and waits 1500 ms.
        if (!IsZeroDelay(row.Delay)) {
            if (TutorialManager* manager = ManagerHub::Tutorial())
                manager->CloseTutorialPopup();
            if (GameFlowManager* flow = GameFlowManager::Instance())
                flow->SetupDefaultUpdateSpeed();
        }
        // Engine time: the battle runs at its own speed meanwhile. Zero waits one frame.
        co_await Engine::Delay(static_cast<int>(row.Delay * 1000.0f));
    }
    if (TutorialManager* manager = ManagerHub::Tutorial()) {
        // The slot is emptied first, so a lesson triggered while the group ends is not dropped by
        // CanCreatePopup.
        manager->DestroyTutorialPopup();
        manager->ModifyNextTutorialData(groupId);
    }
    if (GameFlowManager* flow = GameFlowManager::Instance())
        flow->SetupDefaultUpdateSpeed();
}

TutorialHandlerBase* TutorialPopup::SetupTutorial(const TutorialData& tutorialData) {
    // All three go off before the lookup, so a skipped row leaves no earlier step's handler
    // active.
    SetActive(_executeTutorialHandler.Get(), false);
    SetActive(_focusTutorialHandler.Get(), false);
    SetActive(_dialogTutorialHandler.Get(), false);
    TutorialHandlerBase* handler = nullptr;
    switch (tutorialData.ExecutionType) {
        case ExecutionType::Execute:
            handler = _executeTutorialHandler.Get();
            break;
        case ExecutionType::Focusing:
            handler = _focusTutorialHandler.Get();
            break;
        case ExecutionType::Dialog:
            handler = _dialogTutorialHandler.Get();
            break;
    }
    if (handler == nullptr)
        return nullptr;
    SetActive(handler, true);
    handler->Initialize(&tutorialData);
    return handler;
}

}  // namespace Quillmoor::System
