/*
 * Drives SceneManager through whole scene loads and checks the order in which objects are built,
 * destroyed and woken, read from a Trace that the probes and scene builders write to. LoadScene
 * returns an AsyncOperation at once, and the load of a registered scene then moves forward as the
 * Loop ticks. The fixture registers its two scenes before each test, so the tests request them by
 * name.
 */
#include "engine/SceneManager.h"

#include <gtest/gtest.h>

#include "engine/Await.h"
#include "engine/Log.h"
#include "engine/Loop.h"
#include "tests/engine/EngineTestSupport.h"

namespace {

using Engine::GameObject;
using Engine::SceneManager;
using EngineTest::Probe;
using EngineTest::Trace;

// Joins the root names with single spaces in the order Roots() gives them; a scene without roots
// yields an empty string.
std::string RootNames(const Engine::Scene& scene) {
    std::string out;
    for (GameObject* go : scene.Roots())
        out += (out.empty() ? "" : " ") + go->Name();
    return out;
}

class SceneManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The builder captures this fixture to write to its trace, so the registration is repeated
        // for each test's own fixture object.
        SceneManager::RegisterScene("Battle", [this](Engine::Scene& scene) {
            trace.Add("build " + scene.Name());
            GameObject* field = GameObject::Create("Field");
            field->AddComponent<Probe>(trace, "field");
            // Inactive on purpose: it counts among the scene's roots, but GameObject::Find passes
            // over it.
            GameObject::Create("Hud")->SetActive(false);
        });
        SceneManager::RegisterScene("Lobby", [this](Engine::Scene&) {
            GameObject::Create("LobbyRoot")->AddComponent<Probe>(trace, "lobby");
        });
    }

    // Declared before the loop and so destroyed after it, which lets objects still write here
    // while the loop shuts down.
    Trace trace;
    Engine::Loop loop;
};

TEST_F(SceneManagerTest, SwapDestroysAllButKeptObjectsThenActivatesTheNewRoots) {
    GameObject* hub = GameObject::Create("Hub");
    hub->AddComponent<Probe>(trace, "hub");
    Engine::DontDestroyOnLoad(hub);
    GameObject* old = GameObject::Create("Old");
    GameObject* oldChild = GameObject::Create("OldChild", old);
    old->AddComponent<Probe>(trace, "old");
    oldChild->AddComponent<Probe>(trace, "oldChild");
    GameObject* keptViaChild = GameObject::Create("Pool");
    // Keeping a child keeps its whole root: Pool itself is not marked, yet it ends up among the
    // kept roots with Item below it.
    Engine::DontDestroyOnLoad(GameObject::Create("Item", keptViaChild)->transform());
    Engine::Ref<GameObject> oldRef = old;
    EXPECT_EQ(SceneManager::GetActiveScene()->Name(), "");

    int loaded = 0;
    auto onLoaded = SceneManager::OnSceneLoaded([&](Engine::Scene& s) {
        trace.Add("loaded " + s.Name());
        ++loaded;
    });
    // Lets the starting objects wake, then drops their lines, so that the trace compared later
    // holds only what the load causes.
    loop.Tick();
    trace.Clear();

    Engine::AsyncOperation op = SceneManager::LoadScene("Battle");
    int completions = 0;
    auto onDone = op.OnCompleted([&] { ++completions; });
    EXPECT_FALSE(op.IsDone());
    EXPECT_EQ(op.Progress(), 0.0f);
    loop.Tick();

    EXPECT_TRUE(op.IsDone());
    EXPECT_EQ(op.Progress(), 1.0f);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(loaded, 1);
    EXPECT_EQ(trace.lines.front(), "build Battle");
    // The new scene is built while the old one still exists. Then the old objects go, child before
    // parent, the new roots wake, the loaded signal fires, and Start comes last in the same tick.
    // Hub logs nothing because it is carried over without being disabled.
    EXPECT_EQ(trace.Joined(),
              "build Battle oldChild.OnDisable oldChild.OnDestroy old.OnDisable old.OnDestroy "
              "field.Awake field.OnEnable loaded Battle field.Start");
    EXPECT_FALSE(oldRef);
    EXPECT_EQ(SceneManager::GetActiveScene()->Name(), "Battle");
    EXPECT_EQ(RootNames(*SceneManager::GetActiveScene()), "Field Hud");
    EXPECT_TRUE(hub->IsKeptAcrossScenes());
    EXPECT_EQ(RootNames(*hub->GetScene()), "Hub Pool");
    EXPECT_FALSE(GameObject::Find("Hud"));
    EXPECT_TRUE(GameObject::Find("Item"));

    // A later handler connected after completion runs at once.
    int late = 0;
    auto lateConnection = op.OnCompleted([&] { ++late; });
    EXPECT_EQ(late, 1);
}

TEST_F(SceneManagerTest, ActivationWaitsUntilAllowed) {
    GameObject* old = GameObject::Create("Old");
    Engine::AsyncOperation op = SceneManager::LoadScene("Battle");
    // Holds the load after its build step: progress stops at 0.9 and the old scene stays the
    // active one until the flag is set back.
    op.SetAllowSceneActivation(false);
    loop.RunHeadless(5);
    EXPECT_FALSE(op.IsDone());
    EXPECT_FLOAT_EQ(op.Progress(), 0.9f);
    EXPECT_EQ(trace.Joined(), "build Battle") << "built, but nothing woke";
    EXPECT_EQ(SceneManager::GetActiveScene()->Name(), "");
    EXPECT_TRUE(old->ActiveInHierarchy());
    EXPECT_EQ(Engine::FindObjectOfType<Probe>(), nullptr) << "scene objects are inactive";
    EXPECT_NE(Engine::FindObjectOfType<Probe>(true), nullptr);

    op.SetAllowSceneActivation(true);
    loop.Tick();
    EXPECT_TRUE(op.IsDone());
    EXPECT_EQ(SceneManager::GetActiveScene()->Name(), "Battle");
    EXPECT_NE(Engine::FindObjectOfType<Probe>(), nullptr);
}

TEST_F(SceneManagerTest, TasksAwaitTheLoadAndDieWithTheirObjects) {
    GameObject* manager = GameObject::Create("SceneManager");
    Engine::DontDestroyOnLoad(manager);
    GameObject* screen = GameObject::Create("LobbyScreen");
    auto load = [this](std::string tag) -> Engine::Task<void> {
        trace.Add(tag + " loading");
        co_await SceneManager::LoadScene("Battle");
        trace.Add(tag + " loaded in " + SceneManager::GetActiveScene()->Name());
    };
    manager->GetScope().Run(load("manager"));
    screen->GetScope().Run([this]() -> Engine::Task<void> {
        // LobbyScreen is not kept across scenes, so the swap destroys it, and its scope with it,
        // while this delay is still pending.
        co_await Engine::Delay(10000);
        trace.Add("screen woke");
    }());
    loop.RunHeadless(3);
    // The awaiting task resumes after OnEnable but before Start, so code after the await sees the
    // new scene as active with its components not yet started.
    EXPECT_EQ(trace.Joined(),
              "manager loading build Battle field.Awake field.OnEnable manager loaded in Battle "
              "field.Start");
    // At 60 frames a second, 700 frames are about 11.7 s, past the 10 s delay, so a surviving task
    // would have logged by now.
    loop.RunHeadless(700);
    EXPECT_EQ(trace.lines.back(), "field.Start");
}

TEST_F(SceneManagerTest, LoadsRunOneAfterAnotherAndUnknownNamesFail) {
    Engine::Log::Capture capture;
    Engine::AsyncOperation missing = SceneManager::LoadScene("Nowhere");
    // An unregistered name fails at once, without a tick. A failed load also counts as done, so a
    // caller has to ask Failed() as well.
    EXPECT_TRUE(missing.IsDone());
    EXPECT_TRUE(missing.Failed());
    EXPECT_TRUE(capture.Contains("Scene 'Nowhere' is not registered", Engine::LogLevel::Error));
    EXPECT_FALSE(SceneManager::IsRegistered("Nowhere"));
    EXPECT_TRUE(SceneManager::IsRegistered("Lobby"));

    Engine::AsyncOperation first = SceneManager::LoadScene("Battle");
    // Requested while the first load is pending, this one waits its turn: the first tick completes
    // Battle, the second Lobby.
    Engine::AsyncOperation second = SceneManager::LoadScene("Lobby");
    loop.Tick();
    EXPECT_TRUE(first.IsDone());
    EXPECT_FALSE(second.IsDone());
    loop.Tick();
    EXPECT_TRUE(second.IsDone());
    EXPECT_EQ(SceneManager::GetActiveScene()->Name(), "Lobby");
    EXPECT_EQ(RootNames(*SceneManager::GetActiveScene()), "LobbyRoot");
    // A single probe, with inactive ones counted, means Battle's field went away when Lobby
    // replaced it.
    EXPECT_EQ(Engine::FindObjectsOfType<Probe>(true).size(), 1u);
}

}  // namespace
