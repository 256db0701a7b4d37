// Runs one tutorial group: its rows in table order, each as one step through the handler its
// ExecutionType names (dialog, focus, execute), then hands the group back to the tutorial
// manager. Shown by the manager on the floating canvas, above every screen of the main
// canvas, with the group number as its data:
//
//   co_await ManagerHub::UI()->ShowUIAsync<TutorialPopup>(std::any(std::int32_t{4}), false);
//
// Speed: in "TutorialScene" the game speed is 0 while a step runs (the battle freezes); after
// a step with a non-zero Delay the popup hides and the default speed returns for that Delay of
// engine time. At the end of the group the default speed returns in every scene.
// A row with an unknown ExecutionType is logged and skipped.
#pragma once
#include <any>
#include <cstdint>
#include <vector>

#include "core/data/rows/TutorialData.h"
#include "core/system/StartUp.h"
#include "core/ui/UIBase.h"
#include "core/ui/UIPropertyAttribute.h"
#include "engine/Ref.h"
#include "engine/Scope.h"
#include "engine/Task.h"
#include "lobby/tutorial/DialogTutorialHandler.h"
#include "lobby/tutorial/ExecuteTutorialHandler.h"
#include "lobby/tutorial/FocusTutorialHandler.h"
#include "lobby/tutorial/TutorialHandlerBase.h"

namespace Quillmoor::System {

class TutorialPopup final : public UI::UIBase {
public:
    using TutorialData = Tamsel::Zqv::TutorialData;

    static constexpr UI::UIPropertyAttribute UI_PROPERTY{UI::UIType::Popup, "UI/TutorialPopup"};
    /// The scene whose steps freeze the game.
    static constexpr const char* TUTORIAL_SCENE = StartUp::TUTORIAL_SCENE_NAME;

    /// The template's three handlers (child objects of the popup).
    void Setup(DialogTutorialHandler* dialog, FocusTutorialHandler* focus,
               ExecuteTutorialHandler* execute);

    /// `data` is the group number (std::int32_t). Takes the group's rows and starts the step
    /// loop without awaiting it (a loop still running from an earlier entry ends); other data
    /// is logged and the popup hides again, running nothing.
    void OnEnter(const std::any& data) override;

    /// The step loop. Owned by the popup itself, not by its coroutines: hiding the popup
    /// during a delay deactivates its object and must not end the loop.
    Engine::Task<void> StartTutorial();
    /// Deactivates all three handlers, then activates and initialises the one for the row's
    /// ExecutionType; null (all inactive) for any other type.
    TutorialHandlerBase* SetupTutorial(const TutorialData& tutorialData);

    std::int32_t TutorialGroupId() const { return _tutorialGroupId; }
    const std::vector<TutorialData>& TutorialDataList() const { return _tutorialDataList; }

private:
    Engine::Ref<DialogTutorialHandler> _dialogTutorialHandler;
    Engine::Ref<FocusTutorialHandler> _focusTutorialHandler;
    Engine::Ref<ExecuteTutorialHandler> _executeTutorialHandler;
    std::vector<TutorialData> _tutorialDataList;
    std::int32_t _tutorialGroupId = 0;
    /// Owns the step loop; ends with the popup.
    Engine::Scope _stepLoop;
};

}  // namespace Quillmoor::System
