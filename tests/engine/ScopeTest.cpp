/*
 * Checks that a Scope owns the coroutines and delayed calls started on it: once it is cancelled or
 * destroyed, or its object goes away, their remaining steps do not run. Each test starts work that
 * writes to a Trace, steps the Loop by a known number of frames, ends or pauses something midway,
 * and compares the joined trace. Expected frame numbers rest on RunHeadless advancing a sixtieth
 * of a second per frame, so 0.1 s is 6 frames.
 */
#include "engine/Scope.h"

#include <gtest/gtest.h>

#include "engine/Await.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Loop.h"
#include "engine/Time.h"
#include "tests/engine/EngineTestSupport.h"

namespace {

using Engine::Task;
using EngineTest::Trace;

// The tag is taken by value so that the coroutine's frame owns it across the await; the trace is
// only referenced and has to outlive the task.
Task<void> Inner(Trace& t, std::string tag) {
    t.Add(tag + ".inner-start");
    co_await Engine::Delay(100);
    t.Add(tag + ".inner-after");  // must never run once cancelled
}

// Waits on a nested task, so that a cancel has to stop two levels at once.
Task<void> Outer(Trace& t, std::string tag) {
    t.Add(tag + ".start");
    co_await Inner(t, tag);
    t.Add(tag + ".after");  // must never run once cancelled
}

class ScopeTest : public ::testing::Test {
protected:
    Trace trace;  // outlives the loop: objects write to it while the loop shuts down
    Engine::Loop loop;
};

TEST_F(ScopeTest, CancellingRunsNoCodeAfterTheAwait) {
    struct Case {
        const char* name;
        // The scope pointer is passed by reference so that the case which deletes the scope can
        // null the caller's copy; the checks on the scope are then skipped and the final delete
        // does nothing.
        std::function<void(ScopeTest&, Engine::Scope*&)> cancel;
    };
    const Case cases[] = {
        {"Cancel", [](ScopeTest&, Engine::Scope*& s) { s->Cancel(); }},
        {"destroyed",
         [](ScopeTest&, Engine::Scope*& s) {
             delete s;
             s = nullptr;
         }},
        {"by name", [](ScopeTest&, Engine::Scope*& s) { s->CancelTasks("job"); }},
    };
    for (const Case& c : cases) {
        trace.Clear();
        auto* scope = new Engine::Scope;
        scope->Run(Outer(trace, "x"), "job");
        EXPECT_TRUE(scope->IsRunning("job"));
        // Two frames leave the task inside its 100 ms wait, and the 20 frames after the cancel go
        // well past the end of that wait.
        loop.RunHeadless(2);
        c.cancel(*this, scope);
        if (scope != nullptr) {
            EXPECT_EQ(scope->TaskCount(), 0) << c.name;
            EXPECT_FALSE(scope->IsRunning("job")) << c.name;
        }
        loop.RunHeadless(20);
        EXPECT_EQ(trace.Joined(), "x.start x.inner-start") << c.name;
        EXPECT_EQ(loop.Scheduler().PendingCount(), 0u) << c.name;
        delete scope;
    }
}

TEST_F(ScopeTest, ATaskCancellingItsOwnScopeFinishesItsStepAndNeverResumes) {
    Engine::Scope scope;
    // The lambda captures nothing and takes its references as parameters, which the coroutine's
    // frame keeps; the closure itself is a temporary that is gone before the task resumes.
    scope.Run([](Trace& t, Engine::Scope& s) -> Task<void> {
        co_await Engine::NextFrame();
        t.Add("before");
        // The cancel comes from inside the running task. The current step still runs up to its
        // next await, which then does not resume, and the sibling in the same scope is dropped
        // while waiting.
        s.Cancel();
        t.Add("same step");
        co_await Engine::NextFrame();
        t.Add("next step");
    }(trace, scope));
    scope.Run(Outer(trace, "sibling"));
    loop.RunHeadless(10);
    EXPECT_EQ(trace.Joined(), "sibling.start sibling.inner-start before same step");
    EXPECT_EQ(loop.Scheduler().PendingCount(), 0u);
}

TEST_F(ScopeTest, DroppingAnUnfinishedTaskCancelsIt) {
    {
        Task<void> t = Outer(trace, "d");
        loop.Tick();
    }
    loop.RunHeadless(20);
    EXPECT_EQ(trace.Joined(), "d.start d.inner-start");
}

TEST_F(ScopeTest, ObjectOwnsItsTasksAndDelayedCalls) {
    Engine::GameObject* go = Engine::GameObject::Create("owner");
    go->GetScope().Run(Outer(trace, "task"));
    go->GetScope().Invoke("call", 0.5f, [&] { trace.Add("invoked"); });
    // Both the 0.1 s wait and the 0.5 s call are still pending after two frames; the 60 frames
    // that follow the destroy would have covered either one.
    loop.RunHeadless(2);
    Engine::Object::Destroy(go);
    loop.RunHeadless(60);
    EXPECT_EQ(trace.Joined(), "task.start task.inner-start");
    EXPECT_EQ(loop.Scheduler().PendingCount(), 0u);
}

struct Blinker : Engine::Component {
    Trace* trace;
    explicit Blinker(Trace& t) : trace(&t) {}
    // Has no exit of its own, so it ends only when something stops the coroutine.
    Task<void> Blink() {
        for (;;) {
            co_await Engine::WaitForSeconds(0.1f);
            trace->Add("blink@" + std::to_string(Engine::Time::FrameCount()));
        }
    }
    void Start() override { StartCoroutine(Blink(), "blink"); }
    void OnDisable() override { trace->Add("disabled"); }
    void OnEnable() override { trace->Add("enabled"); }
};

TEST_F(ScopeTest, CoroutinesStopWhenTheObjectDeactivatesButNotWhenOnlyDisabled) {
    Engine::GameObject* go = Engine::GameObject::Create("blinker");
    auto* b = go->AddComponent<Blinker>(trace);
    loop.RunHeadless(7);  // Start at frame 1, 0.1 s later: frame 7
    EXPECT_EQ(trace.Joined(), "enabled blink@7");
    EXPECT_TRUE(b->IsCoroutineRunning("blink"));

    trace.Clear();
    b->SetEnabled(false);
    // Disabling the component leaves the coroutine running: the next blink comes 6 frames after
    // frame 7, at 13.
    loop.RunHeadless(6);
    EXPECT_EQ(trace.Joined(), "disabled blink@13");

    trace.Clear();
    // Deactivating the object does stop it. OnDisable adds no second line, because the component
    // was already disabled.
    go->SetActive(false);
    EXPECT_FALSE(b->IsCoroutineRunning("blink"));
    loop.RunHeadless(20);
    EXPECT_EQ(trace.Joined(), "");

    b->StopCoroutine("blink");  // nothing left: harmless
    Engine::Log::Capture capture;
    // Starting a coroutine on an inactive object is refused with a log message instead of being
    // put off until the object is active.
    b->StartCoroutine(b->Blink(), "blink");
    EXPECT_TRUE(capture.Contains("not started"));
    EXPECT_FALSE(b->IsCoroutineRunning("blink"));
}

struct Closer : Engine::Component {
    Trace* trace;
    explicit Closer(Trace& t) : trace(&t) {}
    void Close() { trace->Add("Close@" + std::to_string(Engine::Time::FrameCount())); }
    void Arm(float seconds) {
        Invoke("Close", seconds, [this] { Close(); });
    }
};

TEST_F(ScopeTest, InvokeCallsByNameOnEngineTime) {
    Engine::GameObject* go = Engine::GameObject::Create("popup");
    auto* closer = go->AddComponent<Closer>(trace);
    closer->Arm(0.5f);
    closer->Invoke("Other", 0.2f,
                   [&] { trace.Add("Other@" + std::to_string(Engine::Time::FrameCount())); });
    EXPECT_TRUE(closer->IsInvoking("Close"));
    EXPECT_TRUE(closer->IsInvoking());
    loop.RunHeadless(10);
    Engine::Time::SetTimeScale(0.0f);  // paused: engine time stops
    loop.RunHeadless(100);
    Engine::Time::SetTimeScale(1.0f);
    loop.RunHeadless(25);
    // Only unpaused frames count towards a delay. Other needs 12 frames, 10 before the pause and 2
    // after it, so it lands on 10 + 100 + 2 = 112. Close needs 30, which gives 10 + 100 + 20 =
    // 130.
    EXPECT_EQ(trace.Joined(), "Other@112 Close@130");
    EXPECT_FALSE(closer->IsInvoking());

    trace.Clear();
    closer->Arm(0.1f);
    closer->Arm(0.2f);
    // Two calls are pending under the same name, and cancelling by name removes both.
    closer->CancelInvoke("Close");
    EXPECT_FALSE(closer->IsInvoking("Close"));
    closer->Arm(0.1f);
    // Unlike a coroutine, a delayed call goes on when its object is deactivated. Armed at frame
    // 135 with 0.1 s, it runs at 141.
    go->SetActive(false);  // still runs while inactive
    loop.RunHeadless(10);
    EXPECT_EQ(trace.Joined(), "Close@141");

    trace.Clear();
    closer->Arm(0.1f);
    // Destroys the component alone, not its object; that is enough to drop the component's pending
    // call.
    Engine::Object::Destroy(closer);
    loop.RunHeadless(10);
    EXPECT_EQ(trace.Joined(), "");
    EXPECT_EQ(loop.Scheduler().PendingCount(), 0u);
}

TEST_F(ScopeTest, FaultInADelayedCallIsLogged) {
    Engine::Log::Capture capture;
    Engine::Scope scope;
    scope.Invoke("explode", 0.0f, [] { throw std::runtime_error("kaboom"); });
    // Due in the same tick as the throwing call, to show that one failure does not keep the next
    // call from running.
    scope.Invoke("after", 0.0f, [&] { trace.Add("after"); });
    loop.Tick();
    EXPECT_TRUE(capture.Contains("'explode' failed: kaboom", Engine::LogLevel::Exception));
    EXPECT_EQ(trace.Joined(), "after");
}

}  // namespace

namespace {

TEST(ScopeLifetime, AScopeMayOutliveItsLoop) {
    Trace trace;
    Engine::Scope scope;
    {
        Engine::Loop loop;
        scope.Run(Outer(trace, "x"));
        scope.Invoke("call", 1.0f, [&] { trace.Add("call"); });
        loop.Tick();
    }
    // The loop took its pending calls with it, but the suspended task still belongs to the scope.
    EXPECT_FALSE(scope.IsInvoking());
    EXPECT_EQ(scope.TaskCount(), 1) << "still owned, never to be resumed";
    {
        Engine::Loop next;  // a new loop does not pick up the old waits
        // 120 frames are 2 s, longer than both the 100 ms wait and the 1 s call left over from the
        // first loop.
        next.RunHeadless(120);
    }
    EXPECT_EQ(trace.Joined(), "x.start x.inner-start");
}

}  // namespace
