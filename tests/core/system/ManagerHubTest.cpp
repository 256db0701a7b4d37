/*
 * Takes stub managers through the hub's whole path: their types go into a static registry,
 * Initialize() files and starts them as one task, and ticking the loop carries that task to its
 * end. The slow stubs write to a shared journal, which shows the start-up order and any overlap.
 * The getters then read the hub's dictionary. Since registries, holder and journal are static,
 * they have to be reset between tests. The start-up task registry and the name stripping are
 * checked on their own, without a hub.
 */
#include "core/system/ManagerHub.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/system/Debug.h"
#include "core/system/IStartUpTask.h"
#include "engine/Await.h"
#include "engine/Log.h"
#include "engine/Loop.h"

namespace HubTest {

using Quillmoor::System::Manager;
using Quillmoor::System::ManagerPriority;

// Global because the hub makes the managers itself, so a test has no chance to hand them a list of
// its own.
std::vector<std::string> g_journal;

// A manager whose start-up takes a few frames and writes when it begins and ends, noting
// whether every manager of a lower priority was ready by then.
template <ManagerPriority P>
class SlowManager final : public Manager {
public:
    ManagerPriority Priority() const override { return P; }
    // The waits put frames between begin and end. Were two start-ups to overlap, the journal would
    // read "begin 0", "begin 1", "end 0" instead of closing one pair before the next opens.
    Engine::Task<void> StartUp() override {
        g_journal.push_back("begin " + std::to_string(static_cast<int>(P)) +
                            (LowerOnesReady() ? "" : " (early)"));
        co_await Engine::NextFrame();
        co_await Engine::Delay(30);
        g_journal.push_back("end " + std::to_string(static_cast<int>(P)));
    }

private:
    static bool LowerOnesReady();
};

// Sees just the managers filed in the hub's dictionary, skips null entries and ignores equal
// priorities. If manager 3 began while a filed manager 0 was not ready, this would give false and
// the journal would read "begin 3 (early)", which matches no expected entry.
template <ManagerPriority P>
bool SlowManager<P>::LowerOnesReady() {
    for (const auto& [name, manager] : Quillmoor::System::ManagerHub::ManagerDict()) {
        if (manager != nullptr && manager->Priority() < P && !manager->IsReady())
            return false;
    }
    return true;
}

// Throws after a wait, so the fault comes out of a resumed coroutine on a later frame and not from
// the first call to StartUp().
class FaultyManager final : public Manager {
public:
    ManagerPriority Priority() const override { return ManagerPriority::Save; }
    Engine::Task<void> StartUp() override {
        co_await Engine::NextFrame();
        throw std::runtime_error("the save folder is gone");
    }
};

class NeverRegistered final : public Manager {
public:
    ManagerPriority Priority() const override { return ManagerPriority::UI; }
    Engine::Task<void> StartUp() override { co_return; }
};

class PoolTask final : public Quillmoor::System::IStartUpTask {
public:
    bool IsDone() const override { return _done; }
    void SetIsDone(bool done) override { _done = done; }
    Quillmoor::System::StartUpPriority Priority() const override {
        return Quillmoor::System::StartUpPriority::Default;
    }
    Engine::Task<void> StartUp() override { co_return; }

private:
    bool _done = false;
};

}  // namespace HubTest

namespace {

using namespace Quillmoor::System;
using HubTest::g_journal;
using HubTest::SlowManager;

// A failed ASSERT leaves this helper alone: the failure is recorded, but the calling test runs on.
template <ManagerPriority P>
void RegisterSlow() {
    ASSERT_TRUE(ManagerHub::RegisterManager<SlowManager<P>>());
}

// One template gives nine distinct types. Their names keep the template argument, so they do not
// collide in a dictionary keyed by name.
const std::vector<std::function<void()>> ALL_NINE = {
    RegisterSlow<ManagerPriority::Data>,     RegisterSlow<ManagerPriority::Atlas>,
    RegisterSlow<ManagerPriority::Save>,     RegisterSlow<ManagerPriority::Scene>,
    RegisterSlow<ManagerPriority::Sound>,    RegisterSlow<ManagerPriority::UI>,
    RegisterSlow<ManagerPriority::VFX>,      RegisterSlow<ManagerPriority::Localize>,
    RegisterSlow<ManagerPriority::Tutorial>,
};

class ManagerHubTest : public ::testing::Test {
protected:
    // A type left in the registry by an earlier test would make the next registration of it fail
    // as a duplicate.
    void SetUp() override {
        ManagerHub::ResetForTesting();
        ManagerHub::ResetRegistryForTesting();
        StartUpTaskRegistry::ResetForTesting();
        g_journal.clear();
        Quillmoor::Debug::SetEnabled(true);
    }
    void TearDown() override {
        Quillmoor::Debug::SetEnabled(false);
        ManagerHub::ResetRegistryForTesting();
        ManagerHub::ResetForTesting();
        StartUpTaskRegistry::ResetForTesting();
    }

    // Runs frames until the task ends (bounded).
    void RunUntilDone(Engine::Task<void>& task) {
        // A faulted task counts as done as well, so the loop ends normally for it and the
        // exception stays in the task until GetResult(). The bound turns a start-up that hangs
        // into a failed assertion.
        for (int i = 0; i < 600 && !task.IsDone(); ++i)
            loop.Tick();
        ASSERT_TRUE(task.IsDone());
    }

    Engine::Loop loop;
};

TEST_F(ManagerHubTest, ShuffledRegistrationStillStartsByPriorityEachAfterThePreviousFinished) {
    std::vector<std::string> expected;
    for (int p = 0; p <= 8; ++p) {
        expected.push_back("begin " + std::to_string(p));
        expected.push_back("end " + std::to_string(p));
    }
    // The seeds need not give the same order with every standard library, as std::shuffle leaves
    // its algorithm open. The expected journal is the same for any order.
    for (unsigned seed : {1u, 7u, 42u, 2024u}) {
        SCOPED_TRACE("registration shuffled with seed " + std::to_string(seed));
        ManagerHub::ResetRegistryForTesting();
        g_journal.clear();
        std::vector<std::function<void()>> order = ALL_NINE;
        std::shuffle(order.begin(), order.end(), std::mt19937(seed));
        for (auto& registerOne : order)
            registerOne();

        ManagerHub* hub = ManagerHub::Instance();
        ASSERT_NE(hub, nullptr);
        // Opened before Initialize(), since the ready lines counted below are logged during
        // start-up.
        Engine::Log::Capture capture;
        Engine::Task<void> init = hub->Initialize();
        RunUntilDone(init);
        // Rethrows a start-up fault here, which IsDone() alone would hide.
        init.GetResult();

        EXPECT_EQ(g_journal, expected);
        auto dict = ManagerHub::ManagerDict();
        ASSERT_EQ(dict.size(), 9u);
        for (const auto& [name, manager] : dict) {
            ASSERT_NE(manager, nullptr) << name;
            EXPECT_TRUE(manager->IsReady()) << name;
            // Managers live on child objects of the hub, named by their dictionary key, so
            // destroying the hub's object below takes them along.
            EXPECT_EQ(manager->gameObject()->Parent(), hub->gameObject()) << name;
            EXPECT_EQ(manager->gameObject()->Name(), name);
        }
        // The ready lines follow the start-up order too.
        std::vector<std::string> ready;
        for (const auto& entry : capture.Entries()) {
            // With a start position of 0, rfind can match at the beginning only, which makes this
            // a prefix test.
            if (entry.message.rfind("[Manager] ", 0) == 0)
                ready.push_back(entry.message);
        }
        ASSERT_EQ(ready.size(), 9u);
        EXPECT_EQ(ready.front(),
                  "[Manager] SlowManager<(Quillmoor::System::ManagerPriority)0> is Ready");
        EXPECT_EQ(ready.back(),
                  "[Manager] SlowManager<(Quillmoor::System::ManagerPriority)8> is Ready");

        // The old hub has to go before the next round, because Instance() takes up a hub it finds
        // in the scene. The holder is reset last, so that it starts the round fresh after the
        // destruction.
        Engine::Object::DestroyImmediate(hub->gameObject());
        ManagerHub::ResetForTesting();
    }
}

TEST_F(ManagerHubTest, GettersFindFiledManagersAndAMissLogsAndGivesNull) {
    RegisterSlow<ManagerPriority::Sound>();
    ManagerHub* hub = ManagerHub::Instance();
    Engine::Task<void> init = hub->Initialize();
    RunUntilDone(init);

    // Begins after start-up, so the count of zero covers the lookup alone: a hit logs nothing.
    Engine::Log::Capture capture;
    auto* sound = ManagerHub::GetManager<SlowManager<ManagerPriority::Sound>>();
    ASSERT_NE(sound, nullptr);
    EXPECT_TRUE(sound->IsReady());
    EXPECT_EQ(capture.Entries().size(), 0u);

    EXPECT_EQ(ManagerHub::GetManager<HubTest::NeverRegistered>(), nullptr);
    EXPECT_TRUE(capture.Contains("'NeverRegistered'를 찾을 수 없습니다.", Engine::LogLevel::Error));

    // A filed manager that has been destroyed is a miss as well, never a dangling pointer.
    Engine::Object::DestroyImmediate(sound->gameObject());
    capture.Clear();
    EXPECT_EQ(ManagerHub::GetManager<SlowManager<ManagerPriority::Sound>>(), nullptr);
    EXPECT_EQ(capture.Count("를 찾을 수 없습니다."), 1);
}

TEST_F(ManagerHubTest, AFaultingStartUpEndsTheLoopThereAndReachesTheCaller) {
    RegisterSlow<ManagerPriority::Tutorial>();
    ASSERT_TRUE(ManagerHub::RegisterManager<HubTest::FaultyManager>());
    RegisterSlow<ManagerPriority::Data>();

    // By priority the order is Data, the faulty one, then Tutorial, whatever the order of
    // registration. The journal therefore holds Data's pair and nothing from Tutorial.
    Engine::Task<void> init = ManagerHub::Instance()->Initialize();
    RunUntilDone(init);
    EXPECT_TRUE(init.IsFaulted());
    EXPECT_THROW(init.GetResult(), std::runtime_error);
    EXPECT_EQ(g_journal, (std::vector<std::string>{"begin 0", "end 0"}));
    // Both lookups succeed although one start-up failed and the other never began. A manager from
    // a getter may thus be unready, and callers who care must ask IsReady().
    EXPECT_FALSE(ManagerHub::GetManager<HubTest::FaultyManager>()->IsReady());
    EXPECT_FALSE(ManagerHub::GetManager<SlowManager<ManagerPriority::Tutorial>>()->IsReady());
}

TEST_F(ManagerHubTest, RegisteringANameTwiceIsRefusedAndASecondInitializeMakesNothing) {
    Engine::Log::Capture capture;
    RegisterSlow<ManagerPriority::Data>();
    EXPECT_FALSE(ManagerHub::RegisterManager<SlowManager<ManagerPriority::Data>>());
    EXPECT_TRUE(capture.Contains("is registered twice", Engine::LogLevel::Error));
    EXPECT_EQ(ManagerHub::RegisteredManagerTypes().size(), 1u);

    ManagerHub* hub = ManagerHub::Instance();
    Engine::Task<void> first = hub->Initialize();
    RunUntilDone(first);
    Engine::Task<void> second = hub->Initialize();
    RunUntilDone(second);
    EXPECT_EQ(ManagerHub::ManagerDict().size(), 1u);
    EXPECT_EQ(hub->gameObject()->ChildCount(), 1);
    // One begin and one end: the second Initialize() did not run StartUp() again.
    EXPECT_EQ(g_journal.size(), 2u);
}

TEST_F(ManagerHubTest, KeysComeFromTheHubInstanceAndAreEmptyWithoutOne) {
    ManagerHub* hub = ManagerHub::Instance();
    // The keys are fields of the instance that the static getters read when called, so they may be
    // set after the hub exists.
    hub->audioMixerKey = "Audio/MainMixer";
    hub->sceneDataBaseKey = "SceneDataBase";
    hub->atlasDataBaseKey = "AtlasDataBase";
    EXPECT_EQ(ManagerHub::AudioMixerKey(), "Audio/MainMixer");
    EXPECT_EQ(ManagerHub::SceneDataBaseKey(), "SceneDataBase");
    EXPECT_EQ(ManagerHub::AtlasDataBaseKey(), "AtlasDataBase");

    loop.DispatchApplicationQuit();  // the holder is spent after quit
    EXPECT_EQ(ManagerHub::AudioMixerKey(), "");
}

TEST_F(ManagerHubTest, StartUpTasksAreMadeInRegistrationOrderOncePerClass) {
    EXPECT_TRUE(StartUpTaskRegistry::Register<HubTest::PoolTask>());
    Engine::Log::Capture capture;
    EXPECT_FALSE(StartUpTaskRegistry::Register<HubTest::PoolTask>());
    ASSERT_EQ(StartUpTaskRegistry::Entries().size(), 1u);
    EXPECT_EQ(StartUpTaskRegistry::Entries()[0].name, "PoolTask");
    auto tasks = StartUpTaskRegistry::CreateAll();
    ASSERT_EQ(tasks.size(), 1u);
    EXPECT_FALSE(tasks[0]->IsDone());
    // The task is held through its interface; typeid on the dereferenced object gives the class
    // that was really made.
    EXPECT_EQ(SimpleTypeNameOf(typeid(*tasks[0])), "PoolTask");
}

TEST(ManagerTypeNameTest, NamespacesGoTemplateArgumentsStay) {
    struct Case {
        const char* demangled;
        const char* simple;
    };
    // Only qualifiers ahead of the template arguments go. Cutting at the last "::" of the whole
    // string would turn the Pool case into "E>".
    for (const Case& c :
         {Case{"Quillmoor::System::DataManager", "DataManager"}, Case{"SaveManager", "SaveManager"},
          Case{"a::Pool<b::Minion, c::d::E>", "Pool<b::Minion, c::d::E>"},
          Case{"(anonymous namespace)::Local", "Local"}}) {
        EXPECT_EQ(StripNamespaces(c.demangled), c.simple) << c.demangled;
    }
}

}  // namespace
