/*
 * Runs the start-up tasks and the boot's failure path on a loop that is ticked by hand. The jobs
 * write to a shared journal when they begin and end, so the order of its entries shows whether one
 * job waited for the one before. The fixture resets the registry on both sides of a test, as
 * registrations would otherwise carry over into the next.
 */
#include "core/system/StartUp.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/system/Debug.h"
#include "core/system/IStartUpTask.h"
#include "engine/Assets.h"
#include "engine/Await.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Loop.h"

namespace StartUpTest {

using Quillmoor::System::IStartUpTask;
using Quillmoor::System::StartUp;
using Quillmoor::System::StartUpPriority;
using Quillmoor::System::StartUpTaskRegistry;

std::vector<std::string> g_journal;

// Each N makes a distinct type, so several jobs can be registered by type and told apart in the
// journal. DoneAtCreation gives a job that reports itself done before it has run.
template <int N, bool DoneAtCreation = false>
class Job final : public IStartUpTask {
public:
    bool IsDone() const override { return _done; }
    void SetIsDone(bool done) override { _done = done; }
    StartUpPriority Priority() const override { return StartUpPriority::Default; }
    Engine::Task<void> StartUp() override {
        g_journal.push_back("begin " + std::to_string(N));
        // The wait lets the loop take over in mid-job: if jobs overlapped, "begin 3" would be
        // journalled before "end 1".
        co_await Engine::NextFrame();
        g_journal.push_back("end " + std::to_string(N));
    }

private:
    bool _done = DoneAtCreation;
};

class StartUpTest : public ::testing::Test {
protected:
    void SetUp() override {
        StartUpTaskRegistry::ResetForTesting();
        g_journal.clear();
        Quillmoor::Debug::SetEnabled(true);
    }
    void TearDown() override {
        Quillmoor::Debug::SetEnabled(false);
        StartUpTaskRegistry::ResetForTesting();
    }

    Engine::Loop loop;
};

TEST_F(StartUpTest, TasksRunOneAfterAnotherAndThoseAlreadyDoneAreSkipped) {
    StartUpTaskRegistry::Register<Job<1>>();
    StartUpTaskRegistry::Register<Job<2, true>>();
    StartUpTaskRegistry::Register<Job<3>>();
    Engine::Log::Capture capture;
    Engine::Task<void> tasks = StartUp::StartUpTasks();
    // The bound turns a task that never finishes into a failed assertion instead of a hang.
    for (int i = 0; i < 10 && !tasks.IsDone(); ++i)
        loop.Tick();
    ASSERT_TRUE(tasks.IsDone());
    EXPECT_EQ(g_journal, (std::vector<std::string>{"begin 1", "end 1", "begin 3", "end 3"}));
    EXPECT_TRUE(capture.Contains("[StartUp] Job<1, false>"));
    EXPECT_FALSE(capture.Contains("[StartUp] Job<2, true>"));
}

TEST_F(StartUpTest, AFaultingStepEndsTheBootNamingTheStep) {
    // The expected failure depends on this key being absent from the shared catalogue, so the test
    // can't run once another test has registered it.
    if (Engine::Assets::Main().IsValidKey("ProjectDataBase"))
        GTEST_SKIP() << "the shared catalogue holds project settings in this run";
    std::vector<std::string> failed;
    auto connection = StartUp::OnBootFailed.Connect(
        [&](const std::string& step, const std::string&) { failed.push_back(step); });
    bool finished = false;
    auto done = StartUp::OnBootFinished.Connect([&] { finished = true; });
    Engine::Log::Capture capture;
    auto* startUp = Engine::GameObject::Create("StartUp")->AddComponent<StartUp>();
    for (int i = 0; i < 10; ++i)
        loop.Tick();
    // Comparing the whole list also proves that the failure was announced exactly once.
    EXPECT_EQ(failed, std::vector<std::string>{"load the project settings"});
    EXPECT_FALSE(finished);
    EXPECT_FALSE(startUp->IsBooting());
    EXPECT_TRUE(
        capture.Contains("[StartUp] the boot failed at the step 'load the project settings'",
                         Engine::LogLevel::Error));
    EXPECT_TRUE(capture.Contains("ProjectDataBase"));
}

}  // namespace StartUpTest
