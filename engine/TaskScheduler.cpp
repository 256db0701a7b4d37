/*
 * Keeps each waiting coroutine or delayed call in a slot of `_entries`, while heaps and lists hold
 * small tickets that name it by slot and seq. RunTasks gathers due timers and next-frame tickets
 * into `_ready`, merges them with the predicates by seq and fires them one by one. Freeing a slot
 * zeroes its seq, so tickets left behind stop matching and are skipped instead of searched for.
 * Fired code may add or remove entries, so tickets are copied before use and a slot is freed
 * before its work runs. SetClock has to come before RunTasks in a frame, since due times and frame
 * stamps are compared with the values it stores.
 */
#include "engine/TaskScheduler.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/Log.h"

namespace Engine {
namespace {

TaskScheduler* g_current = nullptr;
// Incremented before use, so the first epoch is 1 and 0 matches no scheduler.
std::uint64_t g_lastEpoch = 0;

// Min-heap order for std heap functions: earliest due first, then earliest made.
bool Later(const auto& a, const auto& b) {
    return a.due > b.due || (a.due == b.due && a.seq > b.seq);
}

}  // namespace

TaskScheduler::TaskScheduler() : _epoch(++g_lastEpoch) {
    g_current = this;
}

TaskScheduler::~TaskScheduler() {
    // Cancelling comes first, while `_entries` and `g_current` are still usable by any code it
    // runs.
    _detached.Cancel();
    Detail::FlushKilledFrames();
    // A scope can outlive the scheduler, so its list head is reset rather than left pointing at a
    // slot of a destroyed table.
    for (Entry& e : _entries) {
        if (e.seq != 0 && e.owner != nullptr)
            e.owner->_firstCall = 0;
    }
    // A newer scheduler may have taken over as current; destroying an older one must not unset it.
    if (g_current == this)
        g_current = nullptr;
}

TaskScheduler* TaskScheduler::Current() {
    return g_current;
}

bool TaskScheduler::IsCurrentEpoch(std::uint64_t epoch) {
    return g_current != nullptr && g_current->_epoch == epoch;
}

void TaskScheduler::SetClock(std::int64_t frame, double time, double unscaledTime) {
    _frame = frame;
    _time = time;
    _unscaledTime = unscaledTime;
    // Only the per-frame delta restarts; `_gameTime` carries on from its last value.
    _gameDelta = 0.0;
}

void TaskScheduler::AdvanceGameTime(double seconds) {
    // Written as a negated comparison so that NaN, which compares false with everything, is
    // rejected too.
    if (!(seconds > 0.0) || std::isinf(seconds))
        return;
    _gameTime += seconds;
    _gameDelta += seconds;
}

std::vector<TaskScheduler::TimerItem>& TaskScheduler::HeapOf(TimeKind clock) {
    switch (clock) {
        case TimeKind::Unscaled:
            return _unscaled;
        case TimeKind::Game:
            return _game;
        case TimeKind::Scaled:
            break;
    }
    return _scaled;
}

std::size_t& TaskScheduler::StaleOf(TimeKind clock) {
    switch (clock) {
        case TimeKind::Unscaled:
            return _staleUnscaled;
        case TimeKind::Game:
            return _staleGame;
        case TimeKind::Scaled:
            break;
    }
    return _staleScaled;
}

// Reuses the most recently freed slot, or appends one. Appending can move `_entries`, so an Entry
// reference obtained before this call must not be used after it. Slot 0 is never handed out, which
// lets 0 mean "none" in the free list and the owner lists.
std::uint32_t TaskScheduler::Allocate(Kind kind) {
    std::uint32_t slot;
    if (_freeHead != 0) {
        slot = _freeHead;
        _freeHead = _entries[slot].nextFree;
    } else {
        slot = static_cast<std::uint32_t>(_entries.size());
        _entries.emplace_back();
    }
    Entry& e = _entries[slot];
    // The seq is both creation order and identity: if slot 3 is freed as seq 7 and reused as seq
    // 12, an old ticket {7, 3} no longer matches.
    e.seq = _nextSeq++;
    e.kind = kind;
    e.clock = TimeKind::Scaled;
    e.frame = {};
    e.promise = nullptr;
    e.predicate = nullptr;
    e.error = nullptr;
    e.owner = nullptr;
    e.prev = e.next = e.nextFree = 0;
    ++_live;
    return slot;
}

void TaskScheduler::Free(std::uint32_t slot) {
    Entry& e = _entries[slot];
    if (e.owner != nullptr) {
        // A zero `prev` marks the head of the owner's list, so the owner itself has to be moved on
        // to the next call.
        if (e.prev != 0) {
            _entries[e.prev].next = e.next;
        } else {
            e.owner->_firstCall = e.next;
        }
        if (e.next != 0)
            _entries[e.next].prev = e.prev;
        e.owner = nullptr;
    }
    std::function<void()> call = std::move(e.call);
    // A moved-from std::function is in an unspecified state, so it is emptied explicitly before
    // the slot can be reused.
    e.call = nullptr;
    e.seq = 0;
    e.kind = Kind::Free;
    e.name.clear();
    e.nextFree = _freeHead;
    _freeHead = slot;
    --_live;
    // `call` dies here; its captures may run code that touches the scheduler again.
}

TaskScheduler::EntryId TaskScheduler::AddTimer(TimeKind clock, double due, std::uint32_t slot) {
    Entry& e = _entries[slot];
    e.clock = clock;
    auto& heap = HeapOf(clock);
    // The heap item carries its own copy of the seq, which breaks ties between equal due times and
    // later shows whether the entry still exists.
    heap.push_back({due, e.seq, slot});
    std::push_heap(heap.begin(), heap.end(), [](auto& a, auto& b) { return Later(a, b); });
    return {slot, e.seq};
}

TaskScheduler::EntryId TaskScheduler::AddNextFrame(std::uint32_t slot) {
    // The frame stamp holds the entry back until RunTasks sees a larger frame number.
    _nextFrame.push_back({_entries[slot].seq, slot, _frame});
    return {slot, _entries[slot].seq};
}

TaskScheduler::EntryId TaskScheduler::ResumeAt(TimeKind kind, double due,
                                               std::coroutine_handle<> frame,
                                               const Detail::PromiseBase* promise) {
    std::uint32_t slot = Allocate(Kind::Timer);
    _entries[slot].frame = frame;
    _entries[slot].promise = promise;
    return AddTimer(kind, due, slot);
}

TaskScheduler::EntryId TaskScheduler::ResumeNextFrame(std::coroutine_handle<> frame,
                                                      const Detail::PromiseBase* promise) {
    std::uint32_t slot = Allocate(Kind::NextFrame);
    _entries[slot].frame = frame;
    _entries[slot].promise = promise;
    return AddNextFrame(slot);
}

TaskScheduler::EntryId TaskScheduler::ResumeWhen(const std::function<bool()>* predicate,
                                                 std::exception_ptr* error,
                                                 std::coroutine_handle<> frame,
                                                 const Detail::PromiseBase* promise) {
    std::uint32_t slot = Allocate(Kind::When);
    Entry& e = _entries[slot];
    e.frame = frame;
    e.promise = promise;
    e.predicate = predicate;
    e.error = error;
    _waiters.push_back({e.seq, slot, _frame});
    return {slot, e.seq};
}

TaskScheduler::EntryId TaskScheduler::ResumeAtEndOfFrame(std::coroutine_handle<> frame,
                                                         const Detail::PromiseBase* promise) {
    std::uint32_t slot = Allocate(Kind::EndOfFrame);
    Entry& e = _entries[slot];
    e.frame = frame;
    e.promise = promise;
    _endOfFrame.push_back({e.seq, slot, _frame});
    return {slot, e.seq};
}

TaskScheduler::EntryId TaskScheduler::AddCall(Scope& owner, TimeKind clock, float seconds,
                                              std::string name, std::function<void()> call) {
    // A head recorded under another epoch indexes a different scheduler's table, so that list is
    // dropped before linking here.
    if (owner._firstCall != 0 && owner._callEpoch != _epoch)
        owner._firstCall = 0;
    // Zero, negative and NaN delays all fail this test and become next-frame calls.
    std::uint32_t slot = Allocate(seconds > 0.0f ? Kind::Timer : Kind::NextFrame);
    Entry& e = _entries[slot];
    e.call = std::move(call);
    e.name = std::move(name);
    e.owner = &owner;
    // New calls go to the front, so the list runs newest first; it serves ownership only, and
    // firing order still comes from seq.
    e.next = owner._firstCall;
    if (owner._firstCall != 0)
        _entries[owner._firstCall].prev = slot;
    owner._firstCall = slot;
    owner._callEpoch = _epoch;
    if (seconds > 0.0f)
        return AddTimer(clock, Now(clock) + static_cast<double>(seconds), slot);
    return AddNextFrame(slot);
}

bool TaskScheduler::IsPending(EntryId id) const {
    // The zero check matters because free slots hold seq 0, so a default id {0, 0} would otherwise
    // match slot 0.
    return id.slot < _entries.size() && id.seq != 0 && _entries[id.slot].seq == id.seq;
}

void TaskScheduler::Remove(EntryId id) {
    if (!IsPending(id))
        return;
    Entry& e = _entries[id.slot];
    // Only timers are counted: their heap item stays behind until it falls due or is pruned, while
    // the ticket lists are swept in every phase that reads them.
    if (e.kind == Kind::Timer)
        ++StaleOf(e.clock);
    Free(id.slot);
}

void TaskScheduler::PruneHeap(std::vector<TimerItem>& heap, std::size_t& stale) {
    // Cancelled long timers would otherwise sit in the heap until they fall due.
    if (stale < 64 || stale * 2 < heap.size())
        return;
    std::erase_if(heap, [this](const TimerItem& t) { return _entries[t.slot].seq != t.seq; });
    std::make_heap(heap.begin(), heap.end(), [](auto& a, auto& b) { return Later(a, b); });
    stale = 0;
}

void TaskScheduler::PopDue(std::vector<TimerItem>& heap, double now, std::size_t& stale) {
    // A timer due exactly now counts as due. Items leave in due order, which RunTasks then
    // replaces with creation order.
    while (!heap.empty() && heap.front().due <= now) {
        std::pop_heap(heap.begin(), heap.end(), [](auto& a, auto& b) { return Later(a, b); });
        TimerItem item = heap.back();
        heap.pop_back();
        if (_entries[item.slot].seq == item.seq) {
            _ready.push_back({item.seq, item.slot, 0});
        } else if (stale > 0) {
            --stale;
        }
    }
}

// Moves all it needs out of the entry and frees the slot before running anything, because the
// resumed code may reuse the slot or grow `_entries` and invalidate `e`.
void TaskScheduler::Fire(std::uint32_t slot) {
    Entry& e = _entries[slot];
    std::coroutine_handle<> frame = e.frame;
    const Detail::PromiseBase* promise = e.promise;
    std::function<void()> call = std::move(e.call);
    std::string name;
    name.swap(e.name);
    Free(slot);
    if (!call) {
        Detail::ResumeFrame(frame, promise);
        return;
    }
    // Exceptions stop here, so one failing call does not keep the rest of the phase from running.
    try {
        call();
    } catch (const std::exception& ex) {
        Log::Exception("[ Invoke ] '" + name + "' failed: " + ex.what());
    } catch (...) {
        Log::Exception("[ Invoke ] '" + name + "' failed: unknown exception");
    }
}

void TaskScheduler::RunTasks() {
    const std::uint64_t phaseSeq = _nextSeq;
    PruneHeap(_scaled, _staleScaled);
    PruneHeap(_unscaled, _staleUnscaled);
    PruneHeap(_game, _staleGame);
    _ready.clear();
    PopDue(_scaled, _time, _staleScaled);
    PopDue(_unscaled, _unscaledTime, _staleUnscaled);
    PopDue(_game, _gameTime, _staleGame);
    std::size_t keep = 0;
    for (const Ticket& t : _nextFrame) {
        if (!Live(t))
            continue;
        // A wait made in frame 10 stays in the list while `_frame` is 10 and becomes ready in
        // frame 11. Kept tickets are compacted in place, in their old order.
        if (t.frame < _frame) {
            _ready.push_back(t);
        } else {
            _nextFrame[keep++] = t;
        }
    }
    _nextFrame.resize(keep);
    // Restores creation order across the clocks: if seq 9 was due at 1.0 and seq 4 at 1.2, and
    // both are due now, seq 4 runs first.
    std::sort(_ready.begin(), _ready.end(),
              [](const Ticket& a, const Ticket& b) { return a.seq < b.seq; });

    // Merge the due entries with the wait-until predicates, all in creation order.
    std::size_t r = 0;
    std::size_t w = 0;
    const std::size_t waiterEnd = _waiters.size();
    for (;;) {
        while (w < waiterEnd && (!Live(_waiters[w]) || _waiters[w].seq >= phaseSeq))
            ++w;
        while (r < _ready.size() && !Live(_ready[r]))
            ++r;
        bool hasWaiter = w < waiterEnd;
        bool hasReady = r < _ready.size();
        if (!hasWaiter && !hasReady)
            break;
        // Takes the smaller seq of the two sorted lists: ready 3 and 8 with waiter 5 run as 3, 5,
        // 8.
        if (hasReady && (!hasWaiter || _ready[r].seq < _waiters[w].seq)) {
            Fire(_ready[r++].slot);
            continue;
        }
        // Copied, because the predicate may register another waiter and reallocate `_waiters`.
        Ticket t = _waiters[w++];
        bool done;
        try {
            done = (*_entries[t.slot].predicate)();
        } catch (...) {
            // The predicate may have removed its own entry before throwing, and `error` is only
            // guaranteed to exist while the entry does.
            if (Live(t))
                *_entries[t.slot].error = std::current_exception();
            done = true;
        }
        if (done && Live(t))
            Fire(t.slot);
    }
    // Swept after the loop so that `w` and `waiterEnd` stay valid during it; predicates that were
    // not yet true remain for the next phase.
    std::erase_if(_waiters, [this](const Ticket& t) { return !Live(t); });
}

void TaskScheduler::RunEndOfFrame() {
    // The end is fixed up front, so waits added by resumed code land beyond it and stay queued for
    // the next call.
    const std::size_t end = _endOfFrame.size();
    for (std::size_t i = 0; i < end; ++i) {
        Ticket t = _endOfFrame[i];
        if (Live(t))
            Fire(t.slot);
    }
    std::erase_if(_endOfFrame, [this](const Ticket& t) { return !Live(t); });
}

}  // namespace Engine
