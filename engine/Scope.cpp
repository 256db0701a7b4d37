/*
 * Keeps two lists for a scope and empties both when it ends. Started tasks form a doubly linked
 * list threaded through their promises, so linking and unlinking allocate nothing. Delayed calls
 * live in the scheduler's entry table, chained by index from _firstCall. Cancelling or querying
 * calls goes through CallScheduler first, because an index means nothing in a different scheduler.
 */
#include "engine/Scope.h"

#include "engine/Log.h"
#include "engine/TaskScheduler.h"

namespace Engine {

Scope::~Scope() {
    Cancel();
}

void Scope::LinkRoot(Detail::PromiseBase& p) {
    p.scope = this;
    p.nextRoot = nullptr;
    p.prevRoot = _lastRoot;
    if (_lastRoot != nullptr) {
        _lastRoot->nextRoot = &p;
    } else {
        _firstRoot = &p;
    }
    _lastRoot = &p;
}

// Works at any position: a missing neighbour means p is the head or tail, so that end of the list
// moves instead. Clearing scope matters too, since FinishFrame frees a frame itself when scope is
// set.
void Scope::UnlinkRoot(Detail::PromiseBase& p) {
    if (p.prevRoot != nullptr) {
        p.prevRoot->nextRoot = p.nextRoot;
    } else {
        _firstRoot = p.nextRoot;
    }
    if (p.nextRoot != nullptr) {
        p.nextRoot->prevRoot = p.prevRoot;
    } else {
        _lastRoot = p.prevRoot;
    }
    p.scope = nullptr;
    p.prevRoot = p.nextRoot = nullptr;
}

void Scope::CancelTasks() {
    while (_firstRoot != nullptr) {
        Detail::PromiseBase& p = *_firstRoot;
        // Unlinking comes first: KillFrame may destroy p at once, and the loop ends only because
        // the head moves on.
        UnlinkRoot(p);
        Detail::KillFrame(p);
    }
}

void Scope::CancelTasks(std::string_view name) {
    // Killing a frame runs destructors that may change this list: start over each time.
    for (;;) {
        Detail::PromiseBase* p = _firstRoot;
        while (p != nullptr && p->name != name)
            p = p->nextRoot;
        if (p == nullptr)
            return;
        UnlinkRoot(*p);
        Detail::KillFrame(*p);
    }
}

bool Scope::IsRunning(std::string_view name) const {
    for (auto* p = _firstRoot; p != nullptr; p = p->nextRoot) {
        if (p->name == name)
            return true;
    }
    return false;
}

int Scope::TaskCount() const {
    int n = 0;
    for (auto* p = _firstRoot; p != nullptr; p = p->nextRoot)
        ++n;
    return n;
}

void Scope::Invoke(std::string name, float seconds, std::function<void()> call) {
    AddCall(TimeKind::Scaled, std::move(name), seconds, std::move(call));
}

void Scope::InvokeUnscaled(std::string name, float seconds, std::function<void()> call) {
    AddCall(TimeKind::Unscaled, std::move(name), seconds, std::move(call));
}

void Scope::InvokeGameTime(std::string name, float seconds, std::function<void()> call) {
    AddCall(TimeKind::Game, std::move(name), seconds, std::move(call));
}

void Scope::AddCall(TimeKind clock, std::string name, float seconds, std::function<void()> call) {
    TaskScheduler* s = TaskScheduler::Current();
    if (s == nullptr) {
        Log::Error("[ Scope ] Invoke '" + name + "' needs a running engine loop");
        return;
    }
    s->AddCall(*this, clock, seconds, std::move(name), std::move(call));
}

// Null when there are no calls, or when they were made under a scheduler that is no longer
// current; the epoch tells the schedulers apart.
TaskScheduler* Scope::CallScheduler() const {
    if (_firstCall == 0)
        return nullptr;
    TaskScheduler* s = TaskScheduler::Current();
    return s != nullptr && s->Epoch() == _callEpoch ? s : nullptr;
}

void Scope::CancelInvokes() {
    TaskScheduler* s = CallScheduler();
    if (s == nullptr) {
        _firstCall = 0;
        return;
    }
    while (_firstCall != 0)
        s->Remove({_firstCall, s->_entries[_firstCall].seq});
}

void Scope::CancelInvoke(std::string_view name) {
    for (;;) {
        TaskScheduler* s = CallScheduler();
        if (s == nullptr) {
            _firstCall = 0;
            return;
        }
        std::uint32_t i = _firstCall;
        while (i != 0 && s->_entries[i].name != name)
            i = s->_entries[i].next;
        if (i == 0)
            return;
        // The search restarts from the head after this, so no index read before a removal is used
        // later. With calls a, b, a, cancelling a takes three passes, the last finding nothing.
        s->Remove({i, s->_entries[i].seq});
    }
}

bool Scope::IsInvoking(std::string_view name) const {
    TaskScheduler* s = CallScheduler();
    if (s == nullptr)
        return false;
    for (std::uint32_t i = _firstCall; i != 0; i = s->_entries[i].next) {
        if (s->_entries[i].name == name)
            return true;
    }
    return false;
}

void Scope::Cancel() {
    // Tasks go first, so a delayed call added by the destructors of a frame destroyed here is
    // removed by the next step.
    CancelTasks();
    CancelInvokes();
}

Scope& Scope::Detached() {
    if (TaskScheduler* s = TaskScheduler::Current())
        return s->DetachedScope();
    static Scope* fallback = new Scope;
    return *fallback;
}

}  // namespace Engine
