// The game's own frame loop and its flow-state queue: one component, made on first use of
// GameFlowManager::Instance() and kept across scene changes.
//
// Game code does not run per-frame logic from engine hooks: it registers an update handler
// here and receives the frame's delta time multiplied by the game speed, so speed 0 pauses
// everything that runs through this loop (a level-up choice) and 0.2 slows it (a card being
// aimed). Handlers run by priority, VeryHigh first; equal priorities run later-added first.
// The walk goes over a snapshot: a handler added during it first runs next frame, one
// removed during it is not called again, and one that throws is logged while the rest run.
// A handler on a component ends with it: once the component (or its object) is destroyed it
// is never called again, even mid-walk and even if nobody removed it (see UpdateCallback).
//
// The flow states are one handler (ManagedUpdate). A pushed state is entered at the end of
// the handler's next run, after the running state's last Update:
//
//   flow->PushState<InGameCombatState>();       // entered later, not now
//   flow->CheckState<InGameCombatState>();      // still false here
#pragma once
#include <any>
#include <cstddef>
#include <deque>
#include <memory>
#include <type_traits>
#include <vector>

#include "core/system/PrioritizedUpdateHandler.h"
#include "core/system/SingletonComponent.h"
#include "core/system/StateBase.h"
#include "engine/Connection.h"
#include "engine/Signal.h"

namespace Quillmoor::System {

class GameFlowManager final : public SingletonComponent<GameFlowManager> {
public:
    GameFlowManager();
    ~GameFlowManager() override;

    /// Raised with the new game speed each time it is set.
    static inline Engine::Signal<float> OnChangedUpdateSpeed;

    /// Empties the state queue, drops the current state, sets speed 1, resumes, and registers
    /// ManagedUpdate (once, however often this is called).
    void Initialize();

    /// Appends a handler; the list is sorted before its next walk. A callback added twice runs
    /// twice.
    void AddUpdateHandler(UpdateCallback callback, UpdatePriority priority);
    /// Removes every handler with an equal callback; does nothing when none is registered.
    void RemoveUpdateHandler(const UpdateCallback& callback);
    /// Handlers registered now whose owner lives (what a finished battle must not leave).
    std::size_t UpdateHandlerCount() const;
    /// Whether a handler equal to `callback` is registered.
    bool HasUpdateHandler(const UpdateCallback& callback) const;
    void AddFixedUpdateHandler(UpdateCallback callback, UpdatePriority priority);
    void RemoveFixedUpdateHandler(const UpdateCallback& callback);

    /// Game speed: 1 normal, 0 stopped, 0.2 slowed. Also the tweens' global time scale, so
    /// tweens feel it at once. Raises OnChangedUpdateSpeed.
    void SetUpdateSpeed(float speed);
    /// Stores the speed that SetupDefaultUpdateSpeed restores; the current speed is unchanged.
    void SetUpdateDefaultSpeed(float speed);
    void SetupDefaultUpdateSpeed();
    float UpdateSpeed() const { return _updateSpeed; }
    float UpdateDefaultSpeed() const { return _updateDefaultSpeed; }
    /// The last frame's scaled delta time in seconds.
    float ScaledDt() const { return _scaledDt; }

    void Pause() { _isPause = true; }
    void Resume() { _isPause = false; }
    bool IsPaused() const { return _isPause; }

    /// One frame, run from the component's Update with the engine's delta time: advances the
    /// engine's game clock (engine/Time.h) by deltaTime (seconds) times the game speed, sorts
    /// the handlers if one was added, then calls each with that scaled time. Does nothing
    /// while paused, so game-time waits hold too.
    void Tick(float deltaTime);
    /// One physics step over the fixed-step handlers, run just before the engine's physics
    /// step; not stored in ScaledDt.
    void FixedTick(float deltaTime);

    /// Creates a T, gives it `data` and queues it; it is entered later (see ManagedUpdate).
    template <typename T>
    std::shared_ptr<T> PushState(std::any data = {}) {
        static_assert(std::is_base_of_v<StateBase, T>);
        auto state = std::make_shared<T>();
        state->Initialize(data);
        _stateQueue.push_back(state);
        return state;
    }

    /// True when the current (entered) state is a T or derives from it.
    template <typename T>
    bool CheckState() const {
        return dynamic_cast<const T*>(_currentState.get()) != nullptr;
    }

    /// The flow states' handler. With no current state, the last queued state is entered and
    /// the others dropped. Otherwise the current state gets Update(dt); then, if states were
    /// queued before that Update, the current state gets Exit, the states queued before the
    /// last are dropped without Enter or Exit, and the last is entered. States pushed during
    /// this run wait for the next one.
    void ManagedUpdate(float dt);

protected:
    void Awake() override;
    void Update() override;

private:
    struct Entry {
        PrioritizedUpdateHandler handler;
        bool removed = false;
    };

    class HandlerList {
    public:
        void Add(UpdateCallback callback, UpdatePriority priority);
        bool Remove(const UpdateCallback& callback);
        void Walk(float dt);
        bool Contains(const UpdateCallback& callback) const;
        std::size_t Count() const;

    private:
        std::vector<std::shared_ptr<Entry>> _handlers;
        std::vector<std::shared_ptr<Entry>> _walk;
        bool _isDirty = false;
        bool _walking = false;
    };

    float _scaledDt = 0.0f;
    bool _isPause = false;
    float _updateSpeed = 1.0f;
    float _updateDefaultSpeed = 1.0f;
    HandlerList _updateHandlers;
    HandlerList _fixedUpdateHandlers;
    std::deque<std::shared_ptr<StateBase>> _stateQueue;
    std::shared_ptr<StateBase> _currentState;
    Engine::Connection _physicsStep;
};

}  // namespace Quillmoor::System
