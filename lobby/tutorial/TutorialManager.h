// The tutorial's state on the manager hub: whether the whole tutorial is cleared, which group
// of steps runs now (groups 1-3 are the battle lessons, the rest the lobby), the scripted cards
// the battle lessons deal, the lesson triggers that open a group's popup, and the end of a
// group (analytics event, next group, save).
//
//   auto* tutorial = ManagerHub::Tutorial();
//   if (!tutorial->IsClearTutorial() && !tutorial->IsClearInGameTutorial()) GoTo("TutorialScene");
//   std::vector<std::int32_t> hand = tutorial->GetSkillDeck(4);
//
// Progress is mirrored into the save manager's values; the save manager writes the file only
// once the tutorial is cleared, so a restart before that replays from the saved group.
// At most one tutorial popup exists: a trigger that fires while one is shown or being made is
// dropped, not queued, and the next trigger (a battle cost change, the next lobby entry)
// opens the next group. Main thread only.
//
// The battle reaches it from below through its own interface (InGame::IInGameTutorial): the
// manager registers itself with InGame::InGameTutorial in StartUp.
#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <queue>
#include <vector>

#include "battle/tutorial/InGameTutorial.h"
#include "core/data/rows/TutorialData.h"
#include "core/system/ITutorialProgress.h"
#include "core/system/Manager.h"
#include "engine/Connection.h"
#include "engine/Ref.h"
#include "engine/Scope.h"
#include "engine/Signal.h"
#include "engine/Task.h"
#include "lobby/tutorial/TutorialPopup.h"

namespace Quillmoor::System {

class TutorialManager final : public Manager,
                              public ITutorialProgress,
                              public InGame::IInGameTutorial {
public:
    using TutorialData = Tamsel::Zqv::TutorialData;
    /// The handler type of OnTutorialComplete.
    using TutorialCompleteCallback = std::function<void()>;

    /// The card ids the battle lessons deal, front first.
    static constexpr std::array<std::int32_t, 5> TUTORIAL_SKILL_DECK{11101, 43101, 11301, 11303,
                                                                     11202};
    /// The battle lessons are groups 1 to this one.
    static constexpr std::int32_t LAST_IN_GAME_GROUP = 3;

    ManagerPriority Priority() const override { return ManagerPriority::Tutorial; }
    /// Copies the progress from the save manager, points at the first row of the current
    /// group, fills the scripted card queue and registers with the battle
    /// (InGame::InGameTutorial). Completes at once. A saved group without rows (a table update
    /// dropped it) is logged; before the clear the first group after it with rows becomes the
    /// current one, in the save manager too, and with none after it the group stays.
    Engine::Task<void> StartUp() override;

    bool IsClearTutorial() const override { return _isClearTutorial; }
    void SetIsClearTutorial(bool value) { _isClearTutorial = value; }
    /// The group now running or next to run; kept after the clear.
    std::int32_t CurrentTutorialGroup() const override { return _currentTutorialGroup; }
    void SetCurrentTutorialGroup(std::int32_t value) { _currentTutorialGroup = value; }
    /// ID of the current group's first row; 0 when the group has none.
    std::int32_t CurrentTutorialId() const { return _currentTutorialId; }
    void SetCurrentTutorialId(std::int32_t value) { _currentTutorialId = value; }
    /// The scripted card ids not dealt yet.
    const std::queue<std::int32_t>& TutorialSkillDeckQueue() const {
        return _tutorialSkillDeckQueue;
    }
    void SetTutorialSkillDeckQueue(std::queue<std::int32_t> queue) {
        _tutorialSkillDeckQueue = std::move(queue);
    }

    // All false once the tutorial is cleared.
    bool IsFirstTutorial() const { return !_isClearTutorial && _currentTutorialGroup == 1; }
    /// While true, aiming a card does not slow the battle.
    bool IsSummonTutorial() const override {
        return !_isClearTutorial && _currentTutorialGroup == 2;
    }
    bool IsUseSkillTutorial() const override {
        return !_isClearTutorial && _currentTutorialGroup == 3;
    }
    /// The battle lessons are done and the lobby ones are not.
    bool IsClearInGameTutorial() const override {
        return !_isClearTutorial && _currentTutorialGroup > LAST_IN_GAME_GROUP;
    }
    /// No tutorial popup is shown or being made.
    bool CanCreatePopup() const { return !_isCreatingPopup && !_tutorialPopup; }

    /// Raised once, when the last group ends. Subscribers hold the connection, so a lobby
    /// screen that is gone is never called.
    Engine::Signal<> OnTutorialComplete;

    /// Arms the battle lessons of the battle being set up: group 1 opens at once; listeners on
    /// the battle's cost (group 2 at the next change to a cost above 0) and cost increment
    /// (group 3 at its next change while the cost is above 1) replace those of the previous
    /// battle. Call after the stage state is initialised, while the tutorial is not cleared.
    void SetInGameTutorial() override;
    /// The lobby lesson, started without awaiting on each lobby entry before the clear: opens
    /// the current group, then shows the draw-result and character growth popups with no data
    /// and hides them at once, so the lessons find them in the UI pool.
    Engine::Task<void> SetLobbyTutorial();
    /// Shows the tutorial popup for CurrentTutorialGroup on the floating canvas unless one is
    /// shown or being made; the slot is freed again when the show yields nothing or fails.
    /// Started without awaiting.
    Engine::Task<void> CreateTutorialPopup();
    /// Activates the popup's object (after a step's delay hid it); nothing without a popup.
    void ShowTutorialPopup();
    /// Deactivates the popup's object during a step's delay; nothing without a popup.
    void CloseTutorialPopup();
    /// Hides the popup into the UI pool and empties the slot; nothing without a popup.
    void DestroyTutorialPopup();
    /// The popup shown for the current group, or null.
    TutorialPopup* TutorialPopupShown() const { return _tutorialPopup.Get(); }

    /// Refills the scripted card queue with the five ids, in order.
    void SetEventData();
    /// Takes up to `cnt` ids from the front of the queue; empty once it is spent or for
    /// `cnt` <= 0.
    std::vector<std::int32_t> GetSkillDeck(int cnt) override;

    /// Ends a group: sends "tutorial_<group>_clear", moves to the next group (group + 1) or,
    /// when it has no rows, clears the whole tutorial; saves last.
    void ModifyNextTutorialData(std::int32_t tutorialGroupId);

    /// Every row of the group, in table order; empty when there is none.
    static std::vector<TutorialData> GetTutorialGroup(std::int32_t tutorialGroupId);
    /// The group's first row, or none.
    static std::optional<TutorialData> GetFirstTutorial(std::int32_t groupId);
    /// The row with that id (a default row, logged, when there is none).
    static const TutorialData& GetTutorialData(std::int32_t tutorialId);
    /// Whether the row's Step equals its ContinueStep.
    static bool IsLastTutorialStep(std::int32_t tutorialId);

private:
    // The popup slot: the screen shown for the current group, and whether one is being made.
    Engine::Ref<TutorialPopup> _tutorialPopup;
    bool _isCreatingPopup = false;
    // The current battle's trigger listeners.
    Engine::Connection _costChanged;
    Engine::Connection _costIncChanged;
    // The popup creations and the lobby lesson, which outlive their callers.
    Engine::Scope _lessons;

    std::queue<std::int32_t> _tutorialSkillDeckQueue;
    bool _isClearTutorial = false;
    std::int32_t _currentTutorialGroup = 1;
    std::int32_t _currentTutorialId = 0;
};

}  // namespace Quillmoor::System
