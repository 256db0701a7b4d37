/*
 * Drives the game's per-frame work: it scales the engine's frame time by the update speed and
 * passes it to prioritised handler lists, one for normal and one for fixed steps. The state
 * machine is itself a handler, ManagedUpdate, which Initialize registers, so states stand still
 * while the game is paused. Game code may add or remove handlers from inside a handler, because a
 * walk runs over a copy. Faults thrown by handlers and states are logged and do not stop the
 * frame.
 */
#include "core/system/GameFlowManager.h"

#include <algorithm>
#include <exception>
#include <string>
#include <utility>

#include "engine/Log.h"
#include "engine/Loop.h"
#include "engine/Time.h"
#include "engine/tween/Tweens.h"

namespace Quillmoor::System {
namespace {

// Runs one step of game code; a fault is logged and the frame goes on.
template <typename F>
void Guarded(const char* what, F&& step) {
    try {
        step();
    } catch (const std::exception& e) {
        Engine::Log::Error(std::string("[GameFlowManager] ") + what + " failed: " + e.what());
    } catch (...) {
        // Catches thrown values not derived from std::exception, which carry no message to print.
        Engine::Log::Error(std::string("[GameFlowManager] ") + what + " failed");
    }
}

}  // namespace

GameFlowManager::GameFlowManager() = default;
GameFlowManager::~GameFlowManager() = default;

void GameFlowManager::Awake() {
    // Without a current loop nothing is registered here, and the fixed handlers then run only if
    // FixedTick is called by other means.
    if (Engine::Loop* loop = Engine::Loop::Current()) {
        _physicsStep = loop->AddSystem(
            Engine::Phase::Physics, [this] { FixedTick(Engine::Time::DeltaTime()); }, -1,
            "GameFlowManager fixed step");
    }
}

void GameFlowManager::Update() {
    Tick(Engine::Time::DeltaTime());
}

void GameFlowManager::HandlerList::Add(UpdateCallback callback, UpdatePriority priority) {
    // Entries are shared so that the list and a walk's copy see the same `removed` flag.
    _handlers.push_back(std::make_shared<Entry>(Entry{{std::move(callback), priority}}));
    _isDirty = true;
}

// Removes every entry with an equal callback. The flag is set before erasing because a walk in
// progress still holds the entry in its copy and must skip it.
bool GameFlowManager::HandlerList::Remove(const UpdateCallback& callback) {
    bool any = false;
    for (auto& entry : _handlers) {
        if (entry->handler.UpdateCallback == callback) {
            entry->removed = true;
            any = true;
        }
    }
    if (any) {
        std::erase_if(_handlers, [](const std::shared_ptr<Entry>& e) { return e->removed; });
    }
    return any;
}

bool GameFlowManager::HandlerList::Contains(const UpdateCallback& callback) const {
    return std::any_of(_handlers.begin(), _handlers.end(), [&](const std::shared_ptr<Entry>& e) {
        return e->handler.UpdateCallback == callback;
    });
}

std::size_t GameFlowManager::HandlerList::Count() const {
    return static_cast<std::size_t>(
        std::count_if(_handlers.begin(), _handlers.end(), [](const std::shared_ptr<Entry>& e) {
            // Handlers whose owner has died stay listed until the next walk, so they are left out
            // of the count here.
            return !e->removed && e->handler.UpdateCallback.IsOwnerAlive();
        }));
}

void GameFlowManager::HandlerList::Walk(float dt) {
    // A nested walk would reassign _walk while the outer one is iterating over it. Each list has
    // its own flag, so normal and fixed walks do not block each other.
    if (_walking) {
        Engine::Log::Error("[GameFlowManager] update walk re-entered; ignored");
        return;
    }
    // With A (value 2), B (0) and C (2) added in that order, the sorted list is A, C, B and the
    // walk runs B, C, A.
    if (_isDirty) {
        // Descending priority value, walked from the back: VeryHigh first. The sort is stable,
        // so of two equal handlers the later-added one runs first.
        std::stable_sort(_handlers.begin(), _handlers.end(),
                         [](const std::shared_ptr<Entry>& a, const std::shared_ptr<Entry>& b) {
                             return a->handler.Priority > b->handler.Priority;
                         });
        _isDirty = false;
    }
    _walking = true;
    // Handlers added during the walk are not in this copy and get their first call in the next
    // one.
    _walk.assign(_handlers.begin(), _handlers.end());
    bool ownerGone = false;
    for (auto it = _walk.rbegin(); it != _walk.rend(); ++it) {
        Entry& entry = **it;
        if (entry.removed)
            continue;
        // Checked at its turn: an earlier handler of this walk may have destroyed the owner.
        if (!entry.handler.UpdateCallback.IsOwnerAlive()) {
            entry.removed = true;
            ownerGone = true;
            continue;
        }
        Guarded("update handler", [&] { entry.handler.UpdateCallback(dt); });
    }
    _walk.clear();
    _walking = false;
    if (ownerGone)
        std::erase_if(_handlers, [](const std::shared_ptr<Entry>& e) { return e->removed; });
}

// Drops the queue and the current state without calling the state's Exit. The update speed returns
// to 1, not to the default speed.
void GameFlowManager::Initialize() {
    _stateQueue.clear();
    _currentState.reset();
    SetUpdateSpeed(1.0f);
    _isPause = false;
    auto managed = UpdateCallback::Of<&GameFlowManager::ManagedUpdate>(this);
    // Initialize may be called again; a second registration would update the state twice per
    // frame.
    if (!_updateHandlers.Contains(managed))
        AddUpdateHandler(managed, UpdatePriority::Normal);
}

void GameFlowManager::AddUpdateHandler(UpdateCallback callback, UpdatePriority priority) {
    _updateHandlers.Add(std::move(callback), priority);
}

void GameFlowManager::RemoveUpdateHandler(const UpdateCallback& callback) {
    _updateHandlers.Remove(callback);
}

std::size_t GameFlowManager::UpdateHandlerCount() const {
    return _updateHandlers.Count();
}

bool GameFlowManager::HasUpdateHandler(const UpdateCallback& callback) const {
    return _updateHandlers.Contains(callback);
}

void GameFlowManager::AddFixedUpdateHandler(UpdateCallback callback, UpdatePriority priority) {
    _fixedUpdateHandlers.Add(std::move(callback), priority);
}

void GameFlowManager::RemoveFixedUpdateHandler(const UpdateCallback& callback) {
    _fixedUpdateHandlers.Remove(callback);
}

// Tweens follow the same speed as the handlers. The event is raised even when the value is
// unchanged.
void GameFlowManager::SetUpdateSpeed(float speed) {
    _updateSpeed = speed;
    Engine::Tweens::SetTimeScale(speed);
    OnChangedUpdateSpeed.Raise(speed);
}

void GameFlowManager::SetUpdateDefaultSpeed(float speed) {
    _updateDefaultSpeed = speed;
}

void GameFlowManager::SetupDefaultUpdateSpeed() {
    SetUpdateSpeed(_updateDefaultSpeed);
}

// A pause holds back both the game clock and the handlers. At speed 2 a 0.016 s frame counts as
// 0.032 s.
void GameFlowManager::Tick(float deltaTime) {
    if (_isPause)
        return;
    _scaledDt = deltaTime * _updateSpeed;
    // The engine's game clock: WaitForGameSeconds and InvokeGameTime run on it.
    Engine::Time::AdvanceGameTime(_scaledDt);
    _updateHandlers.Walk(_scaledDt);
}

// Scales its step as Tick does but leaves the game clock alone, since Tick already advances it.
void GameFlowManager::FixedTick(float deltaTime) {
    if (_isPause)
        return;
    _fixedUpdateHandlers.Walk(deltaTime * _updateSpeed);
}

void GameFlowManager::ManagedUpdate(float dt) {
    if (!_currentState) {
        if (_stateQueue.empty())
            return;
        // With no state running, the newest queued one is entered and the older ones are
        // discarded. Its first Update comes on the next tick.
        _currentState = _stateQueue.back();
        _stateQueue.clear();
        // Enter is called through a local copy, because it may reach code that resets
        // _currentState.
        auto entered = _currentState;
        Guarded("state Enter", [&] { entered->Enter(); });
        return;
    }
    // Only states queued before this Update switch now; pushes made by it wait a frame.
    std::size_t queued = _stateQueue.size();
    auto running = _currentState;
    Guarded("state Update", [&] { running->Update(dt); });
    if (queued == 0)
        return;
    // With A and B queued beforehand and C pushed during Update, `queued` is 2: B is next, A is
    // dropped without being entered, and C stays for the following tick.
    auto next = _stateQueue[queued - 1];
    _stateQueue.erase(_stateQueue.begin(),
                      _stateQueue.begin() + static_cast<std::ptrdiff_t>(queued));
    // Exit runs while _currentState still names the old state. If it throws, the fault is logged
    // and the switch goes ahead.
    Guarded("state Exit", [&] { running->Exit(); });
    _currentState = next;
    Guarded("state Enter", [&] { next->Enter(); });
}

}  // namespace Quillmoor::System
