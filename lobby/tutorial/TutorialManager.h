// The tutorial's state on the manager hub: whether the whole tutorial is cleared, which group
// of steps runs now (groups 1-3 are the battle lessons, the rest the lobby), the scripted cards
// the battle lessons deal, and the end of a group (analytics event, next group, save).
//
//   auto* tutorial = ManagerHub::Tutorial();
//   if (!tutorial->IsClearTutorial() && !tutorial->IsClearInGameTutorial()) GoTo("TutorialScene");
//   std::vector<std::int32_t> hand = tutorial->GetSkillDeck(4);
//
// Progress is mirrored into the save manager's values; the save manager writes the file only
// once the tutorial is cleared, so a restart before that replays from the saved group.
// Main thread only.
#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <queue>
#include <vector>

#include "core/data/rows/TutorialData.h"
#include "core/system/ITutorialProgress.h"
#include "core/system/Manager.h"
#include "core/ui/UIBase.h"
#include "engine/Ref.h"
#include "engine/Signal.h"

namespace Quillmoor::System {

class TutorialManager final : public Manager, public ITutorialProgress {
public:
    using TutorialData = Tamsel::Zqv::TutorialData;

    /// The card ids the battle lessons deal, front first.
    static constexpr std::array<std::int32_t, 5> TUTORIAL_SKILL_DECK{11101, 43101, 11301, 11303,
                                                                     11202};
    /// The battle lessons are groups 1 to this one.
    static constexpr std::int32_t LAST_IN_GAME_GROUP = 3;

    ManagerPriority Priority() const override { return ManagerPriority::Tutorial; }
    /// Copies the progress from the save manager, points at the first row of the current
    /// group and fills the scripted card queue. Completes at once.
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
    bool IsSummonTutorial() const { return !_isClearTutorial && _currentTutorialGroup == 2; }
    bool IsUseSkillTutorial() const { return !_isClearTutorial && _currentTutorialGroup == 3; }
    /// The battle lessons are done and the lobby ones are not.
    bool IsClearInGameTutorial() const override {
        return !_isClearTutorial && _currentTutorialGroup > LAST_IN_GAME_GROUP;
    }
    /// No tutorial popup is shown or being made.
    bool CanCreatePopup() const { return !_isCreatingPopup && !_tutorialPopup; }

    /// Raised once, when the last group ends.
    Engine::Signal<> OnTutorialComplete;

    /// Refills the scripted card queue with the five ids, in order.
    void SetEventData();
    /// Takes up to `cnt` ids from the front of the queue; empty once it is spent or for
    /// `cnt` <= 0.
    std::vector<std::int32_t> GetSkillDeck(int cnt);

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
    // The popup slot: the screen shown for the current group (the tutorial popup, once that
    // screen is built), and whether one is being made.
    Engine::Ref<UI::UIBase> _tutorialPopup;
    bool _isCreatingPopup = false;

    std::queue<std::int32_t> _tutorialSkillDeckQueue;
    bool _isClearTutorial = false;
    std::int32_t _currentTutorialGroup = 1;
    std::int32_t _currentTutorialId = 0;
};

}  // namespace Quillmoor::System
