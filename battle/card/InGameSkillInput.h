// The player's hand: a row of card slots and the next-card preview. It deals the hand at
// set-up (slots + 1 distinct deck cards in random order; the tutorial's scripted cards while
// it runs; the deck's highest character card first in a new player's first battle, a rule
// skipped when the deck has no character card) and refills a played slot from the preview.
// Refills queue: a played slot is hidden at once and refilled after the refills before it,
// so the preview is never handed out twice. A hand that cannot be filled leaves empty, locked
// slots (id 0).
//
// Clocks: the refill waits 250 ms and 150 ms of engine time; its fades are tweens (game speed).
#pragma once
#include <deque>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Task.h"
#include "engine/Transform.h"

namespace Quillmoor::InGame {

class InGameCostInfo;
class InGameSkillNextSlot;
class InGameSkillSlot;
struct CardTemplates;

class InGameSkillInput final : public Engine::Component {
public:
    /// Milliseconds of engine time.
    static constexpr int LOAD_NEWSLOT_DELAY_TIME = 250;
    static constexpr int LOAD_NEXTSLOT_FADEOUT_TIME = 150;
    /// Seconds of tween time.
    static constexpr float LOAD_NEWSLOT_FADEIN_TIME = 0.15f;
    /// Canvas units a refilled card rises from.
    static constexpr float LOAD_NEWSLOT_RISE = 50.0f;

    /// True while no card is aimed above the cancel line.
    static bool IsCanceled() { return _isCanceled; }
    static void SetIsCanceled(bool canceled) { _isCanceled = canceled; }

    /// The cost gauge, the deal, every slot and the preview set up; refills of an earlier
    /// deal are dropped.
    void Initialize();
    /// Deals userItemSkillIds: one id per slot in slot order, then the preview's id. An id 0
    /// is an empty slot.
    void SetupUserItemSkillIds();
    /// Every slot accepts (or refuses) its card; the combat state turns them on.
    void SetActiveSlots(bool isActive);
    /// The cost gauge's no-cost animation.
    void FeedbackNoCost();
    void SetupFeverTime(float duration);
    /// Hides the played slot at once and queues its refill (run in the battle scope, one at a
    /// time, in order of play).
    void LoadNewSkillSlot(InGameSkillSlot* usedSlot, Engine::Transform* parent);

    InGameCostInfo* CostInfo() const;
    InGameSkillNextSlot* NextSlot() const { return _nextSlot.Get(); }
    const std::vector<Engine::Ref<InGameSkillSlot>>& Slots() const { return _slots; }
    /// Played slots whose refill has not finished (the running one included).
    int PendingRefills() const { return static_cast<int>(_refills.size()); }

    std::vector<int> userItemSkillIds;

private:
    friend struct CardTemplates;

    struct Refill {
        Engine::Ref<InGameSkillSlot> usedSlot;
        Engine::Ref<Engine::Transform> parent;
    };
    /// Per queued slot: 250 ms, preview fade-out, 150 ms, slot set up with the preview's id and
    /// faded in, a new preview drawn (not in the hand, not 0; the tutorial's next card while it
    /// runs). Ends when the queue is empty, or once it is no longer the hand's runner (a new
    /// deal).
    Engine::Task<void> RunRefills(int runner);
    /// The id the preview takes next.
    int DrawNextPreviewId() const;

    static inline bool _isCanceled = true;
    Engine::Ref<InGameCostInfo> _costInfo;
    std::vector<Engine::Ref<InGameSkillSlot>> _slots;
    Engine::Ref<InGameSkillNextSlot> _nextSlot;
    std::deque<Refill> _refills;
    /// The number of the refill run working on the queue; 0 for none.
    int _refillRunner = 0;
    int _refillRuns = 0;
};

}  // namespace Quillmoor::InGame
