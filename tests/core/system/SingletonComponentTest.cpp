/*
 * Follows the singleton holder from first use to its end. Instance() takes a component already in
 * the scene or else creates one on a kept object, and needs a running loop for it. Once the
 * application quits or a component of the type is destroyed, the holder is spent and gives null
 * until ResetForTesting(). That state is static, so it outlasts a loop and must be reset around
 * tests.
 */
#include "core/system/SingletonComponent.h"

#include <gtest/gtest.h>

#include <string>

#include "core/system/GameFlowManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Loop.h"
#include "engine/SceneManager.h"

using Quillmoor::System::GameFlowManager;
using Quillmoor::System::SingletonComponent;

namespace HolderTest {

// Passing itself as the template argument gives Hub a holder of its own, apart from
// GameFlowManager's. The enclosing namespace has a name because it is part of the expected
// "HolderTest.Hub".
class Hub : public SingletonComponent<Hub> {
public:
    int awakes = 0;

protected:
    void Awake() override { ++awakes; }
};

}  // namespace HolderTest

namespace {

using HolderTest::Hub;

class SingletonComponentTest : public ::testing::Test {
protected:
    void SetUp() override {
        Hub::ResetForTesting();
        GameFlowManager::ResetForTesting();
    }
    void TearDown() override {
        Hub::ResetForTesting();
        GameFlowManager::ResetForTesting();
    }

    // Loads a scene with one plain object and steps frames until it is active.
    void ChangeScene(const std::string& name) {
        Engine::SceneManager::RegisterScene(
            name, [](Engine::Scene&) { Engine::GameObject::Create("Prop"); });
        Engine::AsyncOperation op = Engine::SceneManager::LoadScene(name);
        for (int i = 0; i < 10 && !op.IsDone(); ++i)
            loop.Tick();
        ASSERT_TRUE(op.IsDone());
        ASSERT_EQ(Engine::SceneManager::GetActiveScene()->Name(), name);
    }

    Engine::Loop loop;
};

}  // namespace

TEST_F(SingletonComponentTest, CreatesANamedKeptObjectOnceAndKeepsItAcrossScenes) {
    GameFlowManager* flow = GameFlowManager::Instance();
    ASSERT_NE(flow, nullptr);
    // The object is named after the full type, with dots in place of "::".
    EXPECT_EQ(flow->gameObject()->Name(), "Quillmoor.System.GameFlowManager");
    EXPECT_TRUE(flow->gameObject()->IsKeptAcrossScenes());
    EXPECT_EQ(GameFlowManager::Instance(), flow);
    EXPECT_EQ(Engine::Object::FindObjectsOfType<GameFlowManager>().size(), 1u);

    ChangeScene("NextScene");
    EXPECT_EQ(GameFlowManager::Instance(), flow);
    EXPECT_TRUE(GameFlowManager::IsAlive());
    EXPECT_EQ(SingletonComponent<Hub>::FullTypeName(), "HolderTest.Hub");
}

TEST_F(SingletonComponentTest, FindsAComponentAlreadyInTheSceneWithoutKeepingIt) {
    Engine::GameObject* placed = Engine::GameObject::Create("PlacedHub");
    Hub* hub = placed->AddComponent<Hub>();
    EXPECT_EQ(Hub::Instance(), hub);
    // Awake ran once for the placed component; being found by Instance() does not run it again.
    EXPECT_EQ(hub->awakes, 1);
    EXPECT_FALSE(placed->IsKeptAcrossScenes());
    EXPECT_EQ(Engine::Object::FindObjectsOfType<Hub>().size(), 1u);

    // Not kept: it dies with its scene, and that spends the holder.
    ChangeScene("NextScene");
    EXPECT_EQ(Hub::Instance(), nullptr);
    EXPECT_FALSE(Hub::IsAlive());
}

TEST(SingletonComponentSpent, AfterQuitOrAnyDestructionInstanceStaysNull) {
    struct Case {
        const char* title;
        void (*spend)(Engine::Loop&, Hub*);
    } cases[] = {
        {"application quit", [](Engine::Loop& l, Hub*) { l.DispatchApplicationQuit(); }},
        {"the instance destroyed",
         [](Engine::Loop& l, Hub* h) {
             // Destroy is followed by a frame so that the removal has taken place before the
             // checks.
             Engine::Object::Destroy(h->gameObject());
             l.Tick();
         }},
        {"a duplicate destroyed",
         [](Engine::Loop& l, Hub*) {
             // The held instance is still alive here, yet the holder is spent: removing a stray
             // duplicate costs access to the real one.
             Hub* twin = Engine::GameObject::Create("Twin")->AddComponent<Hub>();
             Engine::Object::Destroy(twin);
             l.Tick();
         }},
    };
    for (const auto& c : cases) {
        Engine::Loop caseLoop;
        // Without this, the holder spent by the previous case would give null straight away.
        Hub::ResetForTesting();
        Hub* hub = Hub::Instance();
        ASSERT_NE(hub, nullptr) << c.title;
        c.spend(caseLoop, hub);
        EXPECT_EQ(Hub::Instance(), nullptr) << c.title;
        EXPECT_FALSE(Hub::IsAlive()) << c.title;
        // A new T later on changes nothing.
        Engine::GameObject::Create("Late")->AddComponent<Hub>();
        EXPECT_EQ(Hub::Instance(), nullptr) << c.title;
    }
    // No fixture cleans up here, and a spent holder would stay null for later tests.
    Hub::ResetForTesting();
}

TEST(SingletonComponentWithoutLoop, ReportsNoneAndLogs) {
    Hub::ResetForTesting();
    Engine::Log::Capture capture;
    EXPECT_EQ(Hub::Instance(), nullptr);
    // IsAlive() says that the holder is not spent, not that an instance exists, so it can be true
    // while Instance() gives null.
    EXPECT_TRUE(Hub::IsAlive());
    EXPECT_TRUE(capture.Contains("HolderTest.Hub", Engine::LogLevel::Error));
}
