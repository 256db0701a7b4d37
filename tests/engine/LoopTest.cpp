#include "engine/Loop.h"

#include <gtest/gtest.h>

#include "engine/Await.h"
#include "engine/Log.h"
#include "tests/engine/EngineTestSupport.h"

namespace {

using Engine::Phase;
using EngineTest::Trace;

struct Phased : Engine::Component {
    Trace* trace;
    explicit Phased(Trace& t) : trace(&t) {}
    void Update() override { trace->Add("comp.Update"); }
    void LateUpdate() override { trace->Add("comp.LateUpdate"); }
    void OnDestroy() override { trace->Add("comp.OnDestroy"); }
};

Engine::Task<void> WaitThenMark(Trace& trace) {
    co_await Engine::NextFrame();
    trace.Add("Task");
    co_await Engine::EndOfFrame();
    trace.Add("EndOfFrame");
}

TEST(Loop, PhasesRunInTheFixedOrder) {
    Trace trace;
    Engine::Loop loop;
    std::vector<Engine::Connection> systems;
    for (std::size_t p = 0; p < Engine::PHASE_COUNT; ++p) {
        auto phase = static_cast<Phase>(p);
        systems.push_back(
            loop.AddSystem(phase, [&trace, phase] { trace.Add(Engine::PhaseName(phase)); }));
    }
    Engine::GameObject* go = Engine::GameObject::Create("go");
    go->AddComponent<Phased>(trace);
    Engine::Scope scope;
    scope.Run(WaitThenMark(trace));
    loop.Tick();
    // The loop's own work in a phase comes before systems of the same order.
    EXPECT_EQ(trace.Joined(),
              "FrameStart Input comp.Update Update Task Tasks Tweens Animators Navigation Physics "
              "comp.LateUpdate LateUpdate EndOfFrame Destruction Present");

    trace.Clear();
    Engine::Object::Destroy(go);
    loop.Tick();
    EXPECT_EQ(trace.Joined(),
              "FrameStart Input comp.Update Update Tasks Tweens Animators Navigation Physics "
              "comp.LateUpdate LateUpdate comp.OnDestroy Destruction Present");
}

TEST(Loop, SystemsRunByOrderAndChangesTakeEffectSafely) {
    Trace trace;
    Engine::Loop loop;
    Engine::Connection late, added, self;
    Engine::Connection early = loop.AddSystem(
        Phase::Tweens, [&] { trace.Add("early"); }, -5);
    late = loop.AddSystem(
        Phase::Tweens, [&] { trace.Add("late"); }, 10);
    Engine::Connection middle = loop.AddSystem(Phase::Tweens, [&] {
        trace.Add("middle");
        late.Disconnect();  // removed later in the same phase: must not run
        if (!added.Connected()) {
            added = loop.AddSystem(Phase::Tweens, [&] { trace.Add("added"); });
        }
    });
    self = loop.AddSystem(Phase::Tweens, [&] {
        trace.Add("self");
        self.Disconnect();
    });
    loop.Tick();
    EXPECT_EQ(trace.Joined(), "early middle self");
    trace.Clear();
    loop.Tick();
    EXPECT_EQ(trace.Joined(), "early middle added");
}

TEST(Loop, FaultInASystemIsLoggedAndTheFrameGoesOn) {
    Engine::Log::Capture capture;
    Engine::Loop loop;
    bool presented = false;
    auto bad = loop.AddSystem(
        Phase::Physics, [] { throw std::runtime_error("solver"); }, 0, "physics");
    auto good = loop.AddSystem(Phase::Present, [&] { presented = true; });
    loop.Tick();
    EXPECT_TRUE(presented);
    EXPECT_TRUE(capture.Contains("System 'physics' in Physics failed: solver",
                                 Engine::LogLevel::Exception));
}

TEST(Loop, HeadlessDriverStepsFixedFramesAndStopsOnQuit) {
    Engine::Loop loop;
    int frames = 0;
    auto counter = loop.AddSystem(Phase::Update, [&] {
        ++frames;
        if (frames == 30)
            loop.RequestQuit();
    });
    EXPECT_EQ(loop.RunHeadless(10), 10);
    EXPECT_FLOAT_EQ(loop.Clock().unscaledDeltaTime, Engine::Loop::FIXED_DELTA_TIME);
    EXPECT_EQ(loop.RunHeadless(-1), 20);
    EXPECT_EQ(loop.Clock().frameCount, 30);
    EXPECT_EQ(loop.RunHeadless(5), 0);
}

TEST(Loop, ApplicationEventsReachActiveComponents) {
    struct Listener : Engine::Component {
        Trace* t;
        explicit Listener(Trace& tr) : t(&tr) {}
        void OnApplicationPause(bool p) override { t->Add(Name() + (p ? ".pause" : ".resume")); }
        void OnApplicationFocus(bool f) override { t->Add(Name() + (f ? ".focus" : ".blur")); }
        void OnApplicationQuit() override { t->Add(Name() + ".quit"); }
        void OnDestroy() override { t->Add(Name() + ".destroy"); }
    };
    Trace trace;
    {
        Engine::Loop loop;
        Engine::GameObject::Create("a")->AddComponent<Listener>(trace);
        Engine::GameObject* off = Engine::GameObject::Create("off");
        off->AddComponent<Listener>(trace);
        off->SetActive(false);
        Engine::GameObject::Create("b")->AddComponent<Listener>(trace);
        auto quitting = loop.Quitting().Connect([&] { trace.Add("quitting"); });
        loop.DispatchApplicationPause(true);
        loop.DispatchApplicationFocus(false);
        loop.Shutdown();
        loop.DispatchApplicationQuit();  // once only
    }
    EXPECT_EQ(
        trace.Joined(),
        "a.pause b.pause a.blur b.blur a.quit b.quit quitting a.destroy off.destroy b.destroy");
}

}  // namespace

#include <thread>

#include "engine/MainThreadQueue.h"

namespace {

TEST(Loop, DrainsTheMainThreadQueueAtFrameStart) {
    Engine::Loop loop;
    Trace trace;
    auto update = loop.AddSystem(Phase::Update, [&] { trace.Add("update"); });
    std::thread worker(
        [&] { (void)Engine::MainThreadQueue::Main().Post([&] { trace.Add("posted"); }); });
    worker.join();
    EXPECT_EQ(trace.Joined(), "");
    loop.Tick();
    EXPECT_EQ(trace.Joined(), "posted update");
    EXPECT_TRUE(Engine::MainThreadQueue::Main().IsMainThread());
}

}  // namespace
