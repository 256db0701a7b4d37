// The loop's queue of task continuations and delayed calls. Tasks reach it through the wait
// helpers of engine/Await.h, and delayed calls through Scope::Invoke; game code rarely needs
// it directly.
//
// In the task phase of each frame it resumes, in creation order, everything that became due:
// timers on engine time, on unscaled time and on game time, next-frame waits, and wait-until
// predicates (checked once per frame in that same order). Game time is the game's own clock:
// it moves only when the game's update loop advances it (AdvanceGameTime), by engine time
// times the game speed, so a game-time timer follows the speed and the loop's pause. End-of-frame
// waits resume in the destruction phase, before objects die. Nothing registered during a phase runs
// in that same phase, and a frame that runs only pending waits allocates nothing.
#pragma once
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <string>
#include <vector>

#include "engine/Scope.h"
#include "engine/Task.h"

namespace Engine {

/// Scaled: engine time (Time::DeltaTime). Unscaled: real frame time. Game: the game's clock.
enum class TimeKind { Scaled, Unscaled, Game };

class TaskScheduler {
public:
    struct EntryId {
        std::uint32_t slot = 0;
        std::uint64_t seq = 0;
        explicit operator bool() const { return seq != 0; }
    };

    TaskScheduler();
    ~TaskScheduler();
    TaskScheduler(const TaskScheduler&) = delete;
    TaskScheduler& operator=(const TaskScheduler&) = delete;

    /// The scheduler of the current loop, or null.
    static TaskScheduler* Current();
    /// Unique per scheduler ever made; lets a waiter tell whether its scheduler still exists.
    std::uint64_t Epoch() const { return _epoch; }
    static bool IsCurrentEpoch(std::uint64_t epoch);

    /// Set by the loop at the start of each frame.
    void SetClock(std::int64_t frame, double time, double unscaledTime);
    /// Moves game time on by `seconds` (negative and non-finite values are ignored).
    void AdvanceGameTime(double seconds);
    /// Game time advanced since the frame began.
    double GameDeltaTime() const { return _gameDelta; }
    double Now(TimeKind kind) const {
        switch (kind) {
            case TimeKind::Scaled:
                return _time;
            case TimeKind::Unscaled:
                return _unscaledTime;
            case TimeKind::Game:
                return _gameTime;
        }
        return _time;
    }
    std::int64_t Frame() const { return _frame; }

    EntryId ResumeAt(TimeKind kind, double due, std::coroutine_handle<> frame,
                     const Detail::PromiseBase* promise);
    EntryId ResumeNextFrame(std::coroutine_handle<> frame, const Detail::PromiseBase* promise);
    /// `predicate` and `error` must live until the entry fires or is removed.
    EntryId ResumeWhen(const std::function<bool()>* predicate, std::exception_ptr* error,
                       std::coroutine_handle<> frame, const Detail::PromiseBase* promise);
    EntryId ResumeAtEndOfFrame(std::coroutine_handle<> frame, const Detail::PromiseBase* promise);
    void Remove(EntryId id);
    bool IsPending(EntryId id) const;

    /// The task phase.
    void RunTasks();
    /// The start of the destruction phase.
    void RunEndOfFrame();

    /// Live entries of every kind.
    std::size_t PendingCount() const { return _live; }
    Scope& DetachedScope() { return _detached; }

private:
    friend class Scope;

    enum class Kind : std::uint8_t { Free, Timer, NextFrame, When, EndOfFrame };

    struct Entry {
        std::uint64_t seq = 0;  // 0 while free
        Kind kind = Kind::Free;
        TimeKind clock = TimeKind::Scaled;
        std::coroutine_handle<> frame;
        const Detail::PromiseBase* promise = nullptr;
        std::function<void()> call;
        const std::function<bool()>* predicate = nullptr;
        std::exception_ptr* error = nullptr;
        // Delayed calls owned by a scope form a list through these.
        Scope* owner = nullptr;
        std::uint32_t prev = 0;
        std::uint32_t next = 0;
        std::uint32_t nextFree = 0;
        std::string name;
    };
    struct Ticket {
        std::uint64_t seq;
        std::uint32_t slot;
        std::int64_t frame;  // next-frame entries: the frame they were made in
    };
    struct TimerItem {
        double due;
        std::uint64_t seq;
        std::uint32_t slot;
    };

    std::uint32_t Allocate(Kind kind);
    void Free(std::uint32_t slot);
    bool Live(const Ticket& t) const { return _entries[t.slot].seq == t.seq; }
    EntryId AddTimer(TimeKind clock, double due, std::uint32_t slot);
    EntryId AddNextFrame(std::uint32_t slot);
    EntryId AddCall(Scope& owner, TimeKind clock, float seconds, std::string name,
                    std::function<void()> call);
    std::vector<TimerItem>& HeapOf(TimeKind clock);
    std::size_t& StaleOf(TimeKind clock);
    void PopDue(std::vector<TimerItem>& heap, double now, std::size_t& stale);
    void PruneHeap(std::vector<TimerItem>& heap, std::size_t& stale);
    void Fire(std::uint32_t slot);

    std::uint64_t _epoch;
    std::uint64_t _nextSeq = 1;
    std::int64_t _frame = 0;
    double _time = 0.0;
    double _unscaledTime = 0.0;
    double _gameTime = 0.0;
    double _gameDelta = 0.0;
    std::vector<Entry> _entries = std::vector<Entry>(1);  // slot 0 is never used
    std::uint32_t _freeHead = 0;
    std::size_t _live = 0;
    std::vector<TimerItem> _scaled;
    std::vector<TimerItem> _unscaled;
    std::vector<TimerItem> _game;
    std::size_t _staleScaled = 0;
    std::size_t _staleUnscaled = 0;
    std::size_t _staleGame = 0;
    std::vector<Ticket> _nextFrame;
    std::vector<Ticket> _waiters;
    std::vector<Ticket> _endOfFrame;
    std::vector<Ticket> _ready;
    Scope _detached;
};

}  // namespace Engine
