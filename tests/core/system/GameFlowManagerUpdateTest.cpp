/*
 * Checks the update lists of GameFlowManager: the order of handlers, the time they are given,
 * pausing, changes made while a walk runs, and handlers that throw or whose component dies. Most
 * tests register Recorder objects, tick FlowHarness and compare the shared list of names with the
 * expected order. A second frame often follows, to show what the first left behind in the list.
 * The tween scale and the speed signal are shared by the process, not owned by one manager.
 */
#include "core/system/GameFlowManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Loop.h"
#include "engine/tween/Tweens.h"

using namespace Quillmoor::System;

namespace {

// A handler object whose method is registered, so callbacks made anew from it match.
struct Recorder {
    // Recorders of one test write to the same calls list, so it shows the order across handlers,
    // while dts belongs to one recorder.
    std::string name;
    std::vector<std::string>* calls;
    std::vector<float> dts;
    std::function<void()> during;

    void Step(float dt) {
        // The call is recorded before the extra action runs, so a handler that throws or removes
        // itself still appears in the list.
        calls->push_back(name);
        dts.push_back(dt);
        if (during)
            during();
    }
    // Binds the method to this object's address. Callbacks made from the same object match each
    // other, but the object must not move while it is registered.
    UpdateCallback Callback() { return UpdateCallback::Of<&Recorder::Step>(this); }
};

// A flow manager on its own object, driven by the real frame loop.
struct FlowHarness {
    Engine::Loop loop;
    // Declared after the loop, so the loop exists when the component is created.
    GameFlowManager* flow = Engine::GameObject::Create("flow")->AddComponent<GameFlowManager>();
    void Frame(float dt) { loop.Tick(dt); }
};

}  // namespace

// Among equal priorities the latest added runs first. In the mixed case h2 was added after h1 and
// n2 after n1, so the order is h2, h1, n2, n1.
TEST(GameFlowManagerUpdate, RunsHandlersByPriorityAndEqualOnesLaterAddedFirst) {
    struct Case {
        const char* title;
        std::vector<std::pair<const char*, UpdatePriority>> added;
        std::vector<std::string> order;
    } cases[] = {
        {"five priorities, shuffled",
         {{"low", UpdatePriority::Low},
          {"veryHigh", UpdatePriority::VeryHigh},
          {"veryLow", UpdatePriority::VeryLow},
          {"normal", UpdatePriority::Normal},
          {"high", UpdatePriority::High}},
         {"veryHigh", "high", "normal", "low", "veryLow"}},
        {"equal priorities",
         {{"a", UpdatePriority::Normal},
          {"b", UpdatePriority::Normal},
          {"c", UpdatePriority::Normal}},
         {"c", "b", "a"}},
        {"mixed",
         {{"n1", UpdatePriority::Normal},
          {"h1", UpdatePriority::High},
          {"n2", UpdatePriority::Normal},
          {"h2", UpdatePriority::High}},
         {"h2", "h1", "n2", "n1"}},
    };
    for (const auto& c : cases) {
        FlowHarness h;
        GameFlowManager& flow = *h.flow;
        std::vector<std::string> calls;
        std::vector<Recorder> recorders;
        // The callbacks keep the address of each recorder; without the reserve a growing vector
        // would move them and leave those addresses stale.
        recorders.reserve(c.added.size());
        for (auto [name, priority] : c.added) {
            recorders.push_back(Recorder{name, &calls, {}, {}});
            flow.AddUpdateHandler(recorders.back().Callback(), priority);
        }
        h.Frame(0.016f);
        EXPECT_EQ(calls, c.order) << c.title;
        calls.clear();
        // Shows that running the list does not change its order.
        h.Frame(0.016f);
        EXPECT_EQ(calls, c.order) << c.title << " (second frame)";
    }
}

// A handler receives the frame time multiplied by the speed: a frame of 0.5 at speed 0.2 gives
// 0.1. Changing the default speed does not touch the current one until SetupDefaultUpdateSpeed
// applies it.
TEST(GameFlowManagerUpdate, HandlersGetEngineTimeTimesTheGameSpeed) {
    struct Case {
        const char* title;
        std::function<void(GameFlowManager&)> setUp;
        float expectedSpeed;
    } cases[] = {
        {"default", [](GameFlowManager&) {}, 1.0f},
        {"stopped", [](GameFlowManager& f) { f.SetUpdateSpeed(0.0f); }, 0.0f},
        {"aiming", [](GameFlowManager& f) { f.SetUpdateSpeed(0.2f); }, 0.2f},
        {"slowed then default",
         [](GameFlowManager& f) {
             f.SetUpdateSpeed(0.2f);
             f.SetupDefaultUpdateSpeed();
         },
         1.0f},
        {"default changed, not applied",
         [](GameFlowManager& f) {
             f.SetUpdateSpeed(0.2f);
             f.SetUpdateDefaultSpeed(2.0f);
         },
         0.2f},
        {"default changed and applied",
         [](GameFlowManager& f) {
             f.SetUpdateSpeed(0.2f);
             f.SetUpdateDefaultSpeed(2.0f);
             f.SetupDefaultUpdateSpeed();
         },
         2.0f},
    };
    for (const auto& c : cases) {
        FlowHarness h;
        GameFlowManager& flow = *h.flow;
        std::vector<std::string> calls;
        Recorder r{"r", &calls, {}, {}};
        flow.AddUpdateHandler(r.Callback(), UpdatePriority::Normal);
        c.setUp(flow);
        // The new speed is readable straight away, before a frame has run.
        EXPECT_FLOAT_EQ(flow.UpdateSpeed(), c.expectedSpeed) << c.title;
        h.Frame(0.5f);
        ASSERT_EQ(r.dts.size(), 1u) << c.title;  // called even at speed 0
        EXPECT_FLOAT_EQ(r.dts[0], 0.5f * c.expectedSpeed) << c.title;
        EXPECT_FLOAT_EQ(flow.ScaledDt(), 0.5f * c.expectedSpeed) << c.title;
    }
}

TEST(GameFlowManagerUpdate, SettingTheSpeedSetsTheTweenScaleAndRaisesTheSignal) {
    FlowHarness h;
    GameFlowManager& flow = *h.flow;
    std::vector<float> raised;
    Engine::Connection c =
        GameFlowManager::OnChangedUpdateSpeed.Connect([&](float s) { raised.push_back(s); });
    flow.SetUpdateSpeed(0.2f);
    EXPECT_FLOAT_EQ(Engine::Tweens::TimeScale(), 0.2f);
    flow.SetUpdateDefaultSpeed(0.5f);  // stores only
    EXPECT_FLOAT_EQ(Engine::Tweens::TimeScale(), 0.2f);
    flow.SetupDefaultUpdateSpeed();
    EXPECT_FLOAT_EQ(Engine::Tweens::TimeScale(), 0.5f);
    flow.SetUpdateSpeed(0.0f);
    EXPECT_FLOAT_EQ(Engine::Tweens::TimeScale(), 0.0f);
    // Three entries for four calls: storing a new default raises nothing.
    EXPECT_EQ(raised, (std::vector<float>{0.2f, 0.5f, 0.0f}));
    // The tween scale outlives this manager, so it is put back to 1 for the tests that follow.
    flow.SetUpdateSpeed(1.0f);
}

// The paused second is skipped and not caught up: the next handler call gets 0.5, not 1.5.
TEST(GameFlowManagerUpdate, PauseSkipsWholeFramesAndKeepsTheLastScaledDt) {
    FlowHarness h;
    GameFlowManager& flow = *h.flow;
    std::vector<std::string> calls;
    Recorder r{"r", &calls, {}, {}};
    flow.AddUpdateHandler(r.Callback(), UpdatePriority::Normal);
    h.Frame(0.25f);
    flow.Pause();
    h.Frame(1.0f);
    EXPECT_EQ(calls.size(), 1u);
    EXPECT_FLOAT_EQ(flow.ScaledDt(), 0.25f);
    flow.Resume();
    h.Frame(0.5f);
    EXPECT_EQ(calls.size(), 2u);
    EXPECT_FLOAT_EQ(flow.ScaledDt(), 0.5f);
}

// What a handler does to the list while the walk runs; the walk order is a, b, c (all High,
// added c, b, a), and "late" is Normal.
TEST(GameFlowManagerUpdate, ChangesDuringTheWalkAreSafe) {
    struct Case {
        const char* title;
        const char* actor;  // the handler that acts
        // The vector holds a, b, c and late at indexes 0 to 3.
        std::function<void(GameFlowManager&, std::vector<Recorder>&)> act;
        std::vector<std::string> firstFrame;
        std::vector<std::string> secondFrame;
    } cases[] = {
        {"a removes itself",
         "a",
         [](GameFlowManager& f, std::vector<Recorder>& r) {
             // The entry goes away while its own Step is still running; b and c must still get
             // their turn.
             f.RemoveUpdateHandler(r[0].Callback());
         },
         {"a", "b", "c"},
         {"b", "c"}},
        {"b removes c, not yet run",
         "b",
         [](GameFlowManager& f, std::vector<Recorder>& r) {
             // c lies ahead of the walk, so the removal already counts in the same frame.
             f.RemoveUpdateHandler(r[2].Callback());
         },
         {"a", "b"},
         {"a", "b"}},
        {"c removes a, already run",
         "c",
         [](GameFlowManager& f, std::vector<Recorder>& r) {
             // a has already run, so the list shrinks behind the walk, and no handler may be
             // skipped or repeated because of it.
             f.RemoveUpdateHandler(r[0].Callback());
         },
         {"a", "b", "c"},
         {"b", "c"}},
        {"a removes everyone",
         "a",
         [](GameFlowManager& f, std::vector<Recorder>& r) {
             // This also removes late, which was not added in this case; removing an unknown
             // callback does nothing.
             for (auto& x : r)
                 f.RemoveUpdateHandler(x.Callback());
         },
         {"a"},
         {}},
        {"b adds late",
         "b",
         [](GameFlowManager& f, std::vector<Recorder>& r) {
             // The new entry goes in front of the place the walk has reached, so it waits for the
             // next frame and then runs first.
             f.AddUpdateHandler(r[3].Callback(), UpdatePriority::VeryHigh);
         },
         {"a", "b", "c"},
         {"late", "a", "b", "c"}},
        {"a removes and re-adds c",
         "a",
         [](GameFlowManager& f, std::vector<Recorder>& r) {
             // c loses its place after b and comes back as the newest High entry, at the front.
             // The walk is already past that point, so c misses this frame and leads the next.
             f.RemoveUpdateHandler(r[2].Callback());
             f.AddUpdateHandler(r[2].Callback(), UpdatePriority::High);
         },
         {"a", "b"},
         {"c", "a", "b"}},
    };
    for (const auto& c : cases) {
        FlowHarness h;
        GameFlowManager& flow = *h.flow;
        std::vector<std::string> calls;
        std::vector<Recorder> r;
        // The vector is complete before the first callback is taken from it, so the recorders do
        // not move afterwards.
        for (const char* name : {"a", "b", "c", "late"})
            r.push_back(Recorder{name, &calls, {}, {}});
        // Added backwards, since equal priorities run newest first; this gives the walk order a,
        // b, c.
        for (int i = 2; i >= 0; --i)
            flow.AddUpdateHandler(r[static_cast<std::size_t>(i)].Callback(), UpdatePriority::High);
        // The action happens once per case. Otherwise a would remove and re-add c again in the
        // second frame and spoil the order expected there.
        bool acted = false;
        for (auto& x : r) {
            if (x.name == c.actor) {
                // The action is copied into the callback; the flag, the manager and the recorders
                // are used by reference and live until the case ends.
                x.during = [&, act = c.act] {
                    if (acted)
                        return;
                    acted = true;
                    act(flow, r);
                };
            }
        }
        h.Frame(0.016f);
        EXPECT_EQ(calls, c.firstFrame) << c.title;
        calls.clear();
        h.Frame(0.016f);
        EXPECT_EQ(calls, c.secondFrame) << c.title;
    }
}

// Adding does not look for duplicates, but removing drops every match. Among the Normal entries
// other was added later and runs before the first twice; the Low one comes last.
TEST(GameFlowManagerUpdate, ACallbackAddedTwiceRunsTwiceAndOneRemoveDropsBoth) {
    FlowHarness h;
    GameFlowManager& flow = *h.flow;
    std::vector<std::string> calls;
    Recorder twice{"twice", &calls, {}, {}};
    Recorder other{"other", &calls, {}, {}};
    flow.AddUpdateHandler(twice.Callback(), UpdatePriority::Normal);
    flow.AddUpdateHandler(other.Callback(), UpdatePriority::Normal);
    flow.AddUpdateHandler(twice.Callback(), UpdatePriority::Low);
    h.Frame(0.016f);
    EXPECT_EQ(calls, (std::vector<std::string>{"other", "twice", "twice"}));

    calls.clear();
    // A callback built again from the same method and object matches the registered ones.
    flow.RemoveUpdateHandler(UpdateCallback::Of<&Recorder::Step>(&twice));
    flow.RemoveUpdateHandler(UpdateCallback::Of<&Recorder::Step>(&twice));  // already gone: nothing
    h.Frame(0.016f);
    EXPECT_EQ(calls, std::vector<std::string>{"other"});

    // A wrapped lambda matches only its own copies.
    int lambdaCalls = 0;
    auto lambda = UpdateCallback::From([&](float) { ++lambdaCalls; });
    flow.AddUpdateHandler(lambda, UpdatePriority::Normal);
    // The same source text makes a separate callback, so this removes nothing and the registered
    // one still runs.
    flow.RemoveUpdateHandler(UpdateCallback::From([&](float) { ++lambdaCalls; }));
    h.Frame(0.016f);
    EXPECT_EQ(lambdaCalls, 1);
    flow.RemoveUpdateHandler(lambda);
    h.Frame(0.016f);
    EXPECT_EQ(lambdaCalls, 1);
}

// The thrower stays registered after its exception, so it runs and is logged again in the second
// frame. The Low handler behind it runs both times.
TEST(GameFlowManagerUpdate, AThrowingHandlerIsLoggedAndTheWalkGoesOn) {
    Engine::Log::Capture capture;
    FlowHarness h;
    GameFlowManager& flow = *h.flow;
    std::vector<std::string> calls;
    Recorder before{"before", &calls, {}, {}};
    Recorder thrower{"thrower", &calls, {}, [] { throw std::runtime_error("boom"); }};
    Recorder after{"after", &calls, {}, {}};
    flow.AddUpdateHandler(before.Callback(), UpdatePriority::High);
    flow.AddUpdateHandler(thrower.Callback(), UpdatePriority::Normal);
    flow.AddUpdateHandler(after.Callback(), UpdatePriority::Low);
    h.Frame(0.016f);
    h.Frame(0.016f);
    EXPECT_EQ(calls, (std::vector<std::string>{"before", "thrower", "after", "before", "thrower",
                                               "after"}));
    EXPECT_EQ(capture.Count("boom"), 2);
    EXPECT_TRUE(capture.Contains("boom", Engine::LogLevel::Error));
}

// Fixed-step handlers have their own add and remove calls. The tick of 0.1 gives one fixed step
// here, and its handler receives 0.1 * 0.5 = 0.05.
TEST(GameFlowManagerUpdate, FixedStepHandlersRunOnTheirOwnListBeforeThePhysicsStep) {
    FlowHarness h;
    GameFlowManager& flow = *h.flow;
    std::vector<std::string> calls;
    Recorder frame{"frame", &calls, {}, {}};
    Recorder fixed{"fixed", &calls, {}, {}};
    flow.AddUpdateHandler(frame.Callback(), UpdatePriority::Normal);
    flow.AddFixedUpdateHandler(fixed.Callback(), UpdatePriority::Normal);
    flow.SetUpdateSpeed(0.5f);
    h.Frame(0.1f);
    EXPECT_EQ(calls, (std::vector<std::string>{"frame", "fixed"}));
    ASSERT_EQ(fixed.dts.size(), 1u);
    EXPECT_FLOAT_EQ(fixed.dts[0], 0.05f);
    EXPECT_FLOAT_EQ(flow.ScaledDt(), 0.05f);
    flow.RemoveFixedUpdateHandler(fixed.Callback());
    h.Frame(0.1f);
    // Still one entry after another frame, so the removal took effect on the fixed list.
    EXPECT_EQ(fixed.dts.size(), 1u);
}

namespace {

// A component whose method is registered and that nobody removes.
class Ticker final : public Engine::Component {
public:
    // Keeps a pointer to the test's list, which must outlive the component.
    explicit Ticker(std::vector<std::string>* calls) : _calls(calls) {}
    void Step(float) { _calls->push_back(Name()); }

private:
    std::vector<std::string>* _calls;
};

}  // namespace

// A handler whose component dies is never called again, though nobody removed it; the walk
// keeps its priority order and the others run on.
TEST(GameFlowManagerUpdate, AHandlerEndsWithItsComponentEvenMidWalk) {
    struct Case {
        // The last case destroys the object after it was registered but before the first frame.
        const char* title;
        bool duringTheWalk;   // destroyed by an earlier handler of the same walk
        bool componentAlone;  // only the component goes, its object stays
        // With Destroy the object lives to the end of the frame, so its handler still runs once
        // after killer. With DestroyImmediate it is gone before the walk reaches it.
        bool immediate;       // DestroyImmediate, else Destroy (at the end of the frame)
        std::vector<std::string> firstFrame;
    } cases[] = {
        {"its object destroyed at once by an earlier handler",
         true,
         false,
         true,
         {"killer", "plain"}},
        {"its component destroyed at once by an earlier handler",
         true,
         true,
         true,
         {"killer", "plain"}},
        {"its object destroyed by an earlier handler, at the end of the frame",
         true,
         false,
         false,
         {"killer", "unit", "plain"}},
        {"its object destroyed between frames", false, false, true, {"killer", "plain"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        FlowHarness h;
        GameFlowManager& flow = *h.flow;
        std::vector<std::string> calls;
        // Ticker records its Name(), which appears in the expected lists as the name of its
        // object, "unit".
        auto* unit = Engine::GameObject::Create("unit")->AddComponent<Ticker>(&calls);
        Recorder killer{"killer", &calls, {}, {}};
        Recorder plain{"plain", &calls, {}, {}};
        // The pointer to the component is copied, and it is no longer valid once the target is
        // gone, so this must run once per case.
        auto destroy = [&c, unit] {
            Engine::Object* target =
                c.componentAlone ? static_cast<Engine::Object*>(unit) : unit->gameObject();
            if (c.immediate)
                Engine::Object::DestroyImmediate(target);
            else
                Engine::Object::Destroy(target);
        };
        bool destroyed = false;
        killer.during = [&] {
            if (c.duringTheWalk && !destroyed) {
                // Set before the call, so the second frame does not destroy the same target again.
                destroyed = true;
                destroy();
            }
        };
        // Walk order: killer (High), unit, plain (Normal, unit added later so it runs first).
        flow.AddUpdateHandler(killer.Callback(), UpdatePriority::High);
        flow.AddUpdateHandler(plain.Callback(), UpdatePriority::Normal);
        flow.AddUpdateHandler(UpdateCallback::Of<&Ticker::Step>(unit), UpdatePriority::Normal);
        if (!c.duringTheWalk)
            destroy();
        h.Frame(0.016f);
        EXPECT_EQ(calls, c.firstFrame);
        calls.clear();
        h.Frame(0.016f);
        // In each case the dead handler is gone by the second frame, and the two others keep their
        // order.
        EXPECT_EQ(calls, (std::vector<std::string>{"killer", "plain"}));
    }
}
