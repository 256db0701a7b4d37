/*
 * Decides when coroutine frames are resumed and destroyed. A finishing frame goes through
 * FinishFrame, which frees it if a scope owns it or passes control to the frame awaiting it. A
 * cancelled one goes through KillFrame, which puts off destruction while ResumeDepth shows task
 * code on the stack. A frame must be destroyed exactly once, so zombie and scope mark who does it.
 */
#include "engine/Task.h"

#include <vector>

#include "engine/Log.h"
#include "engine/Scope.h"

namespace Engine::Detail {
namespace {

std::vector<std::coroutine_handle<>>& KilledFrames() {
    static auto* frames = new std::vector<std::coroutine_handle<>>;
    return *frames;
}

std::string Describe(const std::exception_ptr& e) {
    try {
        std::rethrow_exception(e);
    } catch (const std::exception& ex) {
        return ex.what();
    } catch (...) {
        return "unknown exception";
    }
}

}  // namespace

int& ResumeDepth() {
    static int depth = 0;
    return depth;
}

void PromiseBase::LogUnobservedFault() const {
    std::string message = "[ Task ] Unobserved fault";
    if (!name.empty())
        message += " in '" + name + "'";
    message += ": " + Describe(exception);
    Log::Exception(message);
}

void KillFrame(PromiseBase& promise) {
    promise.cancelled = true;
    if (ResumeDepth() == 0) {
        promise.self.destroy();
        return;
    }
    promise.zombie = true;
    KilledFrames().push_back(promise.self);
}

void FlushKilledFrames() {
    auto& frames = KilledFrames();
    while (!frames.empty()) {
        auto h = frames.back();
        // Popped before it is destroyed, since the frame's destructors may kill more frames and
        // change this vector.
        frames.pop_back();
        h.destroy();
    }
}

void ResumeFrame(std::coroutine_handle<> frame, const PromiseBase* promise) {
    if (promise != nullptr && promise->IsCancelled())
        return;
    ResumeGuard guard;
    frame.resume();
}

std::coroutine_handle<> FinishFrame(PromiseBase& p) noexcept {
    if (p.zombie)
        return std::noop_coroutine();  // the killed-frame list destroys it
    if (p.scope != nullptr) {
        if (p.exception && !p.observed)
            p.LogUnobservedFault();
        p.scope->UnlinkRoot(p);
        p.self.destroy();
        return std::noop_coroutine();
    }
    if (p.continuation && !(p.parent != nullptr && p.parent->IsCancelled())) {
        return std::exchange(p.continuation, {});
    }
    return std::noop_coroutine();
}

void AdoptRoot(Scope& scope, PromiseBase& p, std::string name) {
    p.name = std::move(name);
    // A task starts when called, so it may have finished before it had a scope; FinishFrame then
    // left the frame in place, and it is freed here.
    if (p.self.done()) {
        if (p.exception && !p.observed)
            p.LogUnobservedFault();
        p.self.destroy();
        return;
    }
    scope.LinkRoot(p);
}

void AdoptDetached(PromiseBase& p) {
    AdoptRoot(Scope::Detached(), p, {});
}

}  // namespace Engine::Detail
