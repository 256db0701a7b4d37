/*
 * Drives UIManager and its screens through an engine loop: start-up, canvases, show and hide, the
 * pool, clip callbacks and addressable clones. Templates are put into the engine's main asset
 * table, screen types into UIScreenRegistry, and StartUp is run after both, so a screen can be
 * found by type and built from its key. A show is a task that finishes only as frames are ticked;
 * a hide returns the screen to the pool, at once or at the end of its exit clip. The log capture
 * and the trace vector let the tests check messages and call order.
 */
#include "core/ui/UIManager.h"

#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "core/system/Debug.h"
#include "core/ui/UIScreenRegistry.h"
#include "core/util/AddressableUtil.h"
#include "engine/Assets.h"
#include "engine/Log.h"
#include "engine/Loop.h"
#include "engine/anim/AnimatorController.h"
#include "engine/ui/CanvasScaler.h"

namespace UITest {

using Quillmoor::UI::UIBase;
using Quillmoor::UI::UIPropertyAttribute;
using Quillmoor::UI::UIType;

// Shared by every PlainPopup in the process, so a test that compares it has to start from a
// cleared vector.
std::vector<std::string> g_trace;

// Gets no animator from its template, so hiding it completes inside HideUI; the clip tests attach
// an animator by hand.
class PlainPopup final : public UIBase {
public:
    static constexpr UIPropertyAttribute UI_PROPERTY{UIType::Popup, "UI/PlainPopup"};
    void OnEnter(const std::any& data) override {
        ++enters;
        // Keeps the address and not the value, which lets a test prove that several screens
        // received the very same object. Compare it only: the object may be gone once the call
        // that passed it has ended.
        lastData = &data;
        g_trace.push_back("enter " + Name());
    }
    void OnExit() override { g_trace.push_back("exit " + Name()); }
    int enters = 0;
    const std::any* lastData = nullptr;
};

// Enter and exit clips of 0.5 s on its animator.
class AnimatedPopup final : public UIBase {
public:
    static constexpr UIPropertyAttribute UI_PROPERTY{UIType::Popup, "UI/AnimatedPopup"};
};

// A popup with an icon child that its template wires.
class IconPopup final : public UIBase {
public:
    static constexpr UIPropertyAttribute UI_PROPERTY{UIType::Popup, "UI/IconPopup"};
    Engine::Ref<Engine::Canvas> icon;
};

// Has no UI_PROPERTY on purpose. It can still be registered, but StartUp logs an error for it and
// FindProperty returns null.
class Undeclared final : public UIBase {};

// Turns each pair into one state holding one clip of the same name and length in seconds. The clip
// names matter, because a screen finds its enter and exit clips by the words in them.
std::shared_ptr<Engine::AnimatorController> MakeController(
    const std::vector<std::pair<std::string, float>>& clips) {
    auto controller = std::make_shared<Engine::AnimatorController>("Screen");
    for (const auto& [name, length] : clips)
        controller->AddState(name, std::make_shared<Engine::AnimationClip>(name, length));
    return controller;
}

// The asset table outlives a single test, so the first key stands for the whole set: once it is
// valid, nothing is registered twice. An ASSERT that fails in here leaves only this function, and
// the calling test goes on.
void RegisterTemplates() {
    auto& assets = Engine::Assets::Main();
    if (assets.IsValidKey("UI/PlainPopup"))
        return;
    ASSERT_TRUE(
        assets
            .RegisterTemplate("UI/PlainPopup",
                              [](Engine::GameObject& root) { root.AddComponent<PlainPopup>(); })
            .Ok());
    // Static because the template function below uses it whenever a clone is built, long after
    // this function has returned. All AnimatedPopup clones therefore share one controller and its
    // clips.
    static auto shared = MakeController({{"Pop_Enter", 0.5f}, {"Pop_Exit", 0.5f}});
    ASSERT_TRUE(
        assets
            .RegisterTemplate("UI/AnimatedPopup",
                              [](Engine::GameObject& root) {
                                  auto* animator = root.AddComponent<Engine::Animator>(shared);
                                  root.AddComponent<AnimatedPopup>()->SetBaseAnimator(animator);
                              })
            .Ok());
    // A bare object with no component of its own, used to ask for a component that the instance
    // lacks.
    ASSERT_TRUE(assets.RegisterTemplate("UI/Slot_Level", [](Engine::GameObject&) {}).Ok());
    ASSERT_TRUE(assets
                    .RegisterTemplate("UI/IconPopup",
                                      [](Engine::GameObject& root) {
                                          auto* popup = root.AddComponent<IconPopup>();
                                          // The reference is set while the template builds the
                                          // object, so it counts as the popup's own wiring and has
                                          // to survive a trip through the pool, unlike handles
                                          // taken by callers.
                                          popup->icon = Engine::GameObject::Create("Icon", &root)
                                                            ->AddComponent<Engine::Canvas>();
                                      })
                    .Ok());
}

}  // namespace UITest

namespace {

using namespace UITest;
using Quillmoor::Common::AddressableUtil;
using Quillmoor::System::UIManager;
using Quillmoor::UI::UIScreenRegistry;

// Gives each test a started UIManager on its own hub object, with debug logging on and a newly
// filled registry.
class UIManagerTest : public ::testing::Test {
protected:
    // The order counts: logging is on and all four types are registered before StartUp, which
    // looks up their properties and reports the one without.
    void SetUp() override {
        Quillmoor::Debug::SetEnabled(true);
        g_trace.clear();
        RegisterTemplates();
        UIScreenRegistry::ResetForTesting();
        UIScreenRegistry::Register<PlainPopup>();
        UIScreenRegistry::Register<AnimatedPopup>();
        UIScreenRegistry::Register<IconPopup>();
        UIScreenRegistry::Register<Undeclared>();
        // A static that the canvas test overwrites, so it is set again here to keep the tests
        // independent of their order.
        UIManager::SetupResolution = {1080.0f, 1920.0f};
        hub = Engine::GameObject::Create("Hub");
        ui = hub->AddComponent<UIManager>();
        auto start = ui->StartUp();
        // StartUp has to finish within the call, since no frame has been ticked yet.
        ASSERT_TRUE(start.IsDone());
    }
    // The registry and the debug switch are global, so both are put back for the tests that run
    // without this fixture.
    void TearDown() override {
        UIScreenRegistry::ResetForTesting();
        Quillmoor::Debug::SetEnabled(false);
    }

    // Starts a show and ticks until it is done, for ten frames at most, so a show that hangs fails
    // the test instead of blocking it. The result is read only from a finished task; otherwise the
    // caller gets null.
    template <typename T>
    T* Show(std::any data = {}, bool isMain = true, UIBase::Callback start = {},
            UIBase::Callback end = {}) {
        auto task = ui->ShowUIAsync<T>(std::move(data), isMain, std::move(start), std::move(end));
        for (int i = 0; i < 10 && !task.IsDone(); ++i)
            loop.Tick();
        EXPECT_TRUE(task.IsDone());
        return task.IsDone() ? task.GetResult() : nullptr;
    }

    // Declared first, so it is built before the other members and destroyed after them.
    Engine::Loop loop;
    // Lives from before SetUp, which is why messages logged during StartUp can be checked in the
    // test body.
    Engine::Log::Capture log;
    Engine::GameObject* hub = nullptr;
    UIManager* ui = nullptr;
};

TEST_F(UIManagerTest, StartUpRegistersDeclaredScreensAndNamesTheOneWithout) {
    EXPECT_NE(ui->FindProperty(typeid(PlainPopup)), nullptr);
    EXPECT_EQ(ui->FindProperty(typeid(PlainPopup))->AddressableKey, "UI/PlainPopup");
    EXPECT_EQ(ui->FindProperty(typeid(Undeclared)), nullptr);
    EXPECT_TRUE(log.Contains("Undeclared에 UIPropertyAttribute가 없습니다."));

    // Sorting orders: the pool 10, a created root canvas 11, a created main canvas 12.
    EXPECT_EQ(ui->PoolParent()->GetComponent<Engine::Canvas>()->SortingOrder(), 10);
    EXPECT_EQ(ui->RootCanvas()->gameObject()->Name(), "(Create)RootCanvas");
    EXPECT_EQ(ui->RootCanvas()->SortingOrder(), 11);
    EXPECT_EQ(ui->MainCanvas()->Name(), "(Create)MainCanvas");
    EXPECT_EQ(ui->MainCanvas()->GetComponent<Engine::Canvas>()->SortingOrder(), 12);
    EXPECT_EQ(ui->FloatingCanvas()->Name(), "(Create)FloatingCanvas");
    // The floating canvas is a plain child of the root canvas without a Canvas component, so it
    // has no sorting order of its own.
    EXPECT_EQ(ui->FloatingCanvas()->GetComponent<Engine::Canvas>(), nullptr);
    EXPECT_EQ(ui->FloatingCanvas()->Parent(), ui->RootCanvas()->gameObject());
    EXPECT_NE(ui->RootRtr(), nullptr);
}

// Match is 0 only for the case that is taller than wide. The square case, 1000 by 1000, gives 1,
// which pins down what happens on a tie.
TEST_F(UIManagerTest, CanvasMatchFollowsTheReferenceResolutionAndAnExistingCanvasKeepsItsOrder) {
    struct Case {
        Engine::Vector2 resolution;
        float match;
    };
    for (const Case& c :
         {Case{{1080, 1920}, 0.0f}, Case{{1920, 1080}, 1.0f}, Case{{1000, 1000}, 1.0f}}) {
        // Changed after StartUp, so the value must be read when the canvas is added and not
        // remembered from start-up.
        UIManager::SetupResolution = c.resolution;
        Engine::GameObject* target = Engine::GameObject::Create("Fade");
        // Reading the next order must not use it up: the canvas added below has to receive exactly
        // this number, and only then does the next one rise by one.
        const int next = ui->NextSortingOrder();
        Engine::Canvas* canvas = ui->AddCanvas(target, true);
        EXPECT_EQ(canvas->SortingOrder(), next);
        EXPECT_FLOAT_EQ(target->GetComponent<Engine::CanvasScaler>()->MatchWidthOrHeight(),
                        c.match);
        EXPECT_NE(target->GetComponent<Engine::GraphicRaycaster>(), nullptr);
        EXPECT_EQ(ui->AddCanvas(target, true), canvas);  // takes no new number
        EXPECT_EQ(ui->NextSortingOrder(), next + 1);
    }
}

// Follows one object through show, hide, a second hide and another show, checking its parent,
// scale and pool count at each stage.
TEST_F(UIManagerTest, ShowHideShowReusesOneObjectWhichWaitsAtScaleZeroForOneFrame) {
    auto task = ui->ShowUIAsync<PlainPopup>(std::any(7), true, {}, {});
    // Even a screen without clips is not ready when the call returns; at least one frame has to
    // pass.
    ASSERT_FALSE(task.IsDone());
    for (int i = 0; i < 10; ++i) {
        loop.Tick();
        // The popup may not exist yet in the first frames. Once it does and the task is still
        // open, it is active and has been entered, but scale 0 keeps it from being seen.
        if (auto* popup = Engine::FindObjectOfType<PlainPopup>()) {
            if (!task.IsDone()) {
                EXPECT_TRUE(popup->gameObject()->ActiveInHierarchy());
                EXPECT_EQ(popup->gameObject()->transform()->LocalScale().x, 0.0f);
                EXPECT_EQ(popup->enters, 1);
            }
        }
        if (task.IsDone())
            break;
    }
    ASSERT_TRUE(task.IsDone());
    PlainPopup* first = task.GetResult();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->gameObject()->Name(), "PlainPopup");
    EXPECT_EQ(first->gameObject()->Parent(), ui->MainCanvas());
    EXPECT_EQ(first->gameObject()->transform()->LocalScale().x, 1.0f);

    ui->HideUI(first);  // no exit clip: parked before HideUI returns
    EXPECT_FALSE(first->gameObject()->ActiveSelf());
    EXPECT_EQ(first->gameObject()->Parent(), ui->PoolParent());
    EXPECT_EQ(ui->PooledCount(typeid(PlainPopup)), 1);

    ui->HideUI(first);  // already pooled: logged, no second entry
    EXPECT_EQ(ui->PooledCount(typeid(PlainPopup)), 1);
    EXPECT_TRUE(log.Contains("already hidden"));

    // The false argument sends the screen to the floating canvas, so a reused object must be given
    // a new parent. The enter count of 2 shows that OnEnter runs on every show and not only on
    // creation.
    PlainPopup* again = Show<PlainPopup>(std::any(8), false);
    EXPECT_EQ(again, first);
    EXPECT_EQ(again->enters, 2);
    EXPECT_EQ(again->gameObject()->Parent(), ui->FloatingCanvas());
    EXPECT_TRUE(again->gameObject()->ActiveSelf());
    EXPECT_EQ(ui->PooledCount(typeid(PlainPopup)), 0);
}

// A pooled object keeps its address, so a plain pointer could not tell the old use from the new
// one. Handles taken by callers must end with the hide and stay null after the next show.
TEST_F(UIManagerTest, HandlesTakenBeforeAHideReadNullWhenThePooledScreenIsShownAgain) {
    IconPopup* popup = Show<IconPopup>();
    ASSERT_NE(popup, nullptr);
    // Four kinds of handle are taken: the concrete type, the base type, the game object and a
    // component on a child. All of them have to end together.
    Engine::Ref<IconPopup> held = popup;
    Engine::Ref<UIBase> asScreen = popup;
    Engine::Ref<Engine::GameObject> object = popup->gameObject();
    Engine::Ref<Engine::Canvas> part = popup->icon.Get();

    ui->HideUI(popup);
    EXPECT_FALSE(held || asScreen || object || part) << "hidden: its last user lets go";
    IconPopup* again = Show<IconPopup>();
    ASSERT_EQ(again, popup) << "the pooled object, shown again";
    EXPECT_FALSE(held.IsAlive());
    EXPECT_FALSE(asScreen.IsAlive());
    EXPECT_FALSE(object.IsAlive());
    EXPECT_FALSE(part.IsAlive());
    EXPECT_TRUE(again->icon) << "its own wiring stays";
    // A handle made after the second show works, so only the earlier ones are cut off and not the
    // object itself.
    EXPECT_EQ(Engine::Ref<IconPopup>(again).Get(), again);
}

// The pool works first in, first out: b is hidden before a, so the next show returns b and the one
// after it returns a.
TEST_F(UIManagerTest, ThePoolHandsOutTheOldestHiddenScreenAndShowByNameWorks) {
    PlainPopup* a = Show<PlainPopup>();
    PlainPopup* b = Show<PlainPopup>();
    ASSERT_NE(a, b);
    ui->HideUI(b);
    ui->HideUI(a);
    EXPECT_EQ(Show<PlainPopup>(), b);
    // The class name as text leads to the same pool as the type does, which is why this show gets
    // the remaining object a.
    auto byName = ui->ShowUIAsync("PlainPopup");
    for (int i = 0; i < 10 && !byName.IsDone(); ++i)
        loop.Tick();
    EXPECT_EQ(byName.GetResult(), a);
}

// Without a property there is no key to load, so both forms of show finish inside the call with
// null, and no frame is needed.
TEST_F(UIManagerTest, AnUnregisteredTypeYieldsNullAndCreatesNothing) {
    auto task = ui->ShowUIAsync<Undeclared>();
    ASSERT_TRUE(task.IsDone());
    EXPECT_EQ(task.GetResult(), nullptr);
    EXPECT_EQ(Engine::FindObjectOfType<Undeclared>(true), nullptr);
    auto byName = ui->ShowUIAsync("NoSuchPopup");
    ASSERT_TRUE(byName.IsDone());
    EXPECT_EQ(byName.GetResult(), nullptr);
    EXPECT_TRUE(
        log.Contains("NoSuchPopup에 UIPropertyAttribute가 없습니다.", Engine::LogLevel::Error));
}

TEST_F(UIManagerTest, ExitAnimationParksAtItsEndUnlessTheScreenWasShownAgain) {
    std::vector<std::string> calls;
    // Builds a callback that records a label. The label is copied, because the callback outlives
    // this call, while the vector is held by reference and must outlive the callbacks.
    auto note = [&](std::string what) {
        return [&calls, what](UIBase*) { calls.push_back(what); };
    };
    AnimatedPopup* popup = Show<AnimatedPopup>({}, true, note("start enter"), note("end enter"));
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->HasEnterAnimation());
    EXPECT_FLOAT_EQ(popup->ExitAnimationTime(), 0.5f);
    // The loop has to cover the whole 0.5 s clip, so 40 ticks are enough as long as a frame lasts
    // at least 0.0125 s.
    for (int i = 0; i < 40; ++i)
        loop.Tick();
    EXPECT_EQ(calls, (std::vector<std::string>{"start enter", "end enter"}));

    // A plain hide: still shown until the clip ends, then parked.
    calls.clear();
    ui->HideUI(popup, note("start exit"), note("end exit"));
    EXPECT_TRUE(popup->gameObject()->ActiveSelf());
    for (int i = 0; i < 40; ++i)
        loop.Tick();
    EXPECT_EQ(calls, (std::vector<std::string>{"start exit", "end exit"}));
    EXPECT_FALSE(popup->gameObject()->ActiveSelf());
    EXPECT_EQ(popup->gameObject()->Parent(), ui->PoolParent());

    // Shown again during its exit: the old exit's end must not park it.
    AnimatedPopup* again = Show<AnimatedPopup>();
    ASSERT_EQ(again, popup);
    // Only one frame of the exit clip passes before the next show, so the popup is not parked yet.
    // The show must still return this same object instead of building a second one.
    ui->HideUI(popup);
    loop.Tick();
    AnimatedPopup* third = Show<AnimatedPopup>();
    ASSERT_EQ(third, popup);
    // Called by hand in place of the clip's end event, to reach the moment when an outdated exit
    // reports its end on a screen that is in use again.
    popup->EndExitFunction();  // the old exit ending late
    EXPECT_TRUE(popup->gameObject()->ActiveSelf());
    EXPECT_EQ(popup->gameObject()->Parent(), ui->MainCanvas());
}

// Builds Outer with Inner below it, then Hidden and Sibling beside it, and Toast on the floating
// canvas. Only the active screens under the main canvas are entered, each parent before its child.
TEST_F(UIManagerTest, InitAllUIBaseEntersActiveScreensParentsFirstWithTheSameData) {
    auto* outer = Engine::GameObject::Create("Outer", ui->MainCanvas())->AddComponent<PlainPopup>();
    auto* inner =
        Engine::GameObject::Create("Inner", outer->gameObject())->AddComponent<PlainPopup>();
    auto* hidden =
        Engine::GameObject::Create("Hidden", ui->MainCanvas())->AddComponent<PlainPopup>();
    hidden->gameObject()->SetActive(false);
    auto* sibling =
        Engine::GameObject::Create("Sibling", ui->MainCanvas())->AddComponent<PlainPopup>();
    auto* floating =
        Engine::GameObject::Create("Toast", ui->FloatingCanvas())->AddComponent<PlainPopup>();
    // Cleared so that the comparison sees only the entries made by the call below.
    g_trace.clear();
    std::any data = std::string("stage");
    ui->InitAllUIBase(data);
    EXPECT_EQ(g_trace, (std::vector<std::string>{"enter Outer", "enter Inner", "enter Sibling"}));
    // Compares addresses: the data must be passed down by reference, as a copy for each screen
    // would fail here.
    EXPECT_EQ(outer->lastData, &data);
    EXPECT_EQ(inner->lastData, &data);
    EXPECT_EQ(hidden->enters, 0);
    EXPECT_EQ(floating->enters, 0);
    (void)sibling;
}

TEST_F(UIManagerTest, ClearUIPoolDestroysHiddenScreens) {
    PlainPopup* popup = Show<PlainPopup>();
    // Wired: it follows the screen into the pool, and reads null only once it is destroyed.
    auto handle = Engine::Ref<PlainPopup>::Wired(popup);
    ui->HideUI(popup);
    ASSERT_TRUE(handle.IsAlive());
    ui->ClearUIPool();
    // The destruction is checked after one more frame, not straight after the call.
    loop.Tick();
    EXPECT_FALSE(handle.IsAlive());
    EXPECT_EQ(ui->PooledCount(typeid(PlainPopup)), 0);
    EXPECT_NE(Show<PlainPopup>(), nullptr);  // a fresh instance
}

// A screen looks for the words Enter and Exit in its clip names. Enter is tested first, so a name
// with both words counts as an enter clip only, and a later match replaces an earlier one.
TEST(UIBaseClips, ClipNamesGiveFlagsNamesAndLengths) {
    struct Case {
        const char* what;
        std::vector<std::pair<std::string, float>> clips;
        bool hasEnter, hasExit;
        std::string enterName, exitName;
        float enterTime;
    };
    const std::vector<Case> cases = {
        {"no animator", {}, false, false, "", "", 0.0f},
        {"enter and exit",
         {{"X_Enter", 0.3f}, {"X_Exit", 0.4f}},
         true,
         true,
         "X_Enter",
         "X_Exit",
         0.3f},
        {"both words: enter only", {{"EnterExit", 0.2f}}, true, false, "EnterExit", "", 0.2f},
        {"two enters: the last wins",
         {{"A_Enter", 0.1f}, {"B_Enter", 0.6f}},
         true,
         false,
         "B_Enter",
         "",
         0.6f},
        {"neither word", {{"Idle", 1.0f}}, false, false, "", "", 0.0f},
    };
    Engine::Loop loop;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto* go = Engine::GameObject::Create("Screen");
        // The object stays inactive until its animator is attached, so the screen first becomes
        // active with its clips already in place.
        go->SetActive(false);
        auto* screen = go->AddComponent<PlainPopup>();
        // An empty list means no animator at all, not an animator without clips.
        if (!c.clips.empty())
            screen->SetBaseAnimator(go->AddComponent<Engine::Animator>(MakeController(c.clips)));
        go->SetActive(true);
        EXPECT_EQ(screen->HasEnterAnimation(), c.hasEnter);
        EXPECT_EQ(screen->HasExitAnimation(), c.hasExit);
        EXPECT_EQ(screen->EnterClipName(), c.enterName);
        EXPECT_EQ(screen->ExitClipName(), c.exitName);
        EXPECT_FLOAT_EQ(screen->EnterAnimationTime(), c.enterTime);
    }
}

// With no clip to wait for, each start calls its own pair at once, giving s1, e1, s2, e2. The
// extra end call then repeats e2 alone, since the second start replaced the first pair.
TEST(UIBaseClips, WithoutClipsStartRunsBeforeEndAndOnlyTheNewestPair) {
    Engine::Loop loop;
    auto* screen = Engine::GameObject::Create("Screen")->AddComponent<PlainPopup>();
    std::vector<std::string> calls;
    screen->StartEnterAnimation([&](UIBase*) { calls.push_back("s1"); },
                                [&](UIBase*) { calls.push_back("e1"); });
    screen->StartEnterAnimation([&](UIBase*) { calls.push_back("s2"); },
                                [&](UIBase*) { calls.push_back("e2"); });
    screen->EndEnterFunction();
    EXPECT_EQ(calls, (std::vector<std::string>{"s1", "e1", "s2", "e2", "e2"}));
}

TEST(UIBaseClips, ASharedClipGivesOneCallbackPerPlay) {
    Engine::Loop loop;
    auto controller = MakeController({{"Shared_Enter", 0.25f}});
    std::vector<PlainPopup*> screens;
    for (int i = 0; i < 3; ++i) {
        auto* go = Engine::GameObject::Create("S" + std::to_string(i));
        go->SetActive(false);
        auto* s = go->AddComponent<PlainPopup>();
        s->SetBaseAnimator(go->AddComponent<Engine::Animator>(controller));
        go->SetActive(true);
        screens.push_back(s);
    }
    // Three screens use this clip, yet it carries two events and not six: the events are added
    // once per clip and not once per screen.
    EXPECT_EQ(controller->AnimationClips().front()->Events().size(), 2u);
    int ends = 0;
    // Only the middle screen plays. Its end callback must run once, although the clip is shared
    // with two others.
    screens[1]->StartEnterAnimation({}, [&](UIBase*) { ++ends; });
    for (int i = 0; i < 30; ++i)
        loop.Tick();
    EXPECT_EQ(ends, 1);
}

// Runs without the fixture, so it creates its own loop, switches logging on and registers the
// templates itself.
TEST(AddressableUtilTest, ClonesAreNamedAfterTheKeyAndUnknownKeysLogOncePerCall) {
    Engine::Loop loop;
    Quillmoor::Debug::SetEnabled(true);
    RegisterTemplates();
    Engine::Log::Capture log;
    auto* slot = AddressableUtil::Instantiate<Engine::GameObject>("UI/Slot_Level", nullptr);
    ASSERT_NE(slot, nullptr);
    EXPECT_EQ(slot->Name(), "UI/Slot_Level (Addressable Clone)");
    Engine::Ref<Engine::GameObject> handle = slot;
    AddressableUtil::Release(slot);
    loop.Tick();
    EXPECT_FALSE(handle.IsAlive());

    EXPECT_EQ(AddressableUtil::Instantiate<Engine::GameObject>("UI/Nope", nullptr), nullptr);
    EXPECT_EQ(AddressableUtil::Instantiate<Engine::GameObject>("UI/Nope", nullptr, {1, 2, 0}, 0.0f),
              nullptr);
    EXPECT_EQ(AddressableUtil::LoadAsset<Engine::TextAsset>("UI/Nope"), nullptr);
    // Three calls used the unknown key, two forms of Instantiate and one LoadAsset, and each logs
    // its own line.
    EXPECT_EQ(log.Count("Addressable key is null : UI/Nope"), 3);

    // An instance without the asked component is released, not left behind.
    EXPECT_EQ(AddressableUtil::Instantiate<PlainPopup>("UI/Slot_Level", nullptr), nullptr);
    loop.Tick();
    // A count of 0 shows that the failed request gave back its instance, and that the earlier slot
    // was given back too.
    EXPECT_EQ(Engine::Assets::Main().ReferenceCount("UI/Slot_Level"), 0);
    Quillmoor::Debug::SetEnabled(false);
}

}  // namespace
