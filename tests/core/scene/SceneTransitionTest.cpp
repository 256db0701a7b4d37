/*
 * Checks the parts of a scene change one at a time: the transitions that cover and uncover the
 * screen, the wrapper that follows a load, and the turning circle that polls the wrapper. Tests
 * call these parts directly and count frames, with the fixture supplying the loop and loadable
 * scenes. A wrapper gets its load through SetAsyncOperation, a view gets its wrapper through
 * Initialize, and the view then polls until the load is done and removes itself.
 */
#include "core/scene/SceneTransitionFX_FadeInOut.h"

#include <gtest/gtest.h>

#include <any>
#include <memory>

#include "core/scene/SceneLoadAsyncOperationWrapper.h"
#include "core/scene/SceneProgress_RotateCircle.h"
#include "core/scene/SceneTransitionFX_Default.h"
#include "engine/ui/CanvasScaler.h"
#include "tests/core/scene/SceneTestFixture.h"

namespace {

using namespace SceneTest;
using Quillmoor::System::SceneLoadAsyncOperationWrapper;
using Quillmoor::System::SceneProgress_RotateCircle;
using Quillmoor::System::SceneTransitionFX_Default;
using Quillmoor::System::SceneTransitionFX_FadeInOut;
using Wrapper = std::shared_ptr<SceneLoadAsyncOperationWrapper>;

class SceneTransitionTest : public SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        loop.Tick();  // the fades read the last frame's time
    }
    /// Ticks until the task is done; the frames it took.
    int FramesUntilDone(Engine::Task<void>& task) {
        // Checks before it ticks, unlike TickUntil, so a task that finished in its own call counts
        // as 0 frames.
        int frames = 0;
        while (!task.IsDone() && frames < 200) {
            loop.Tick();
            ++frames;
        }
        EXPECT_TRUE(task.IsDone());
        task.GetResult();
        return frames;
    }
};

TEST_F(SceneTransitionTest, CreateInstanceMakesAKeptCanvasThatBlocksTouchesAboveTheScreens) {
    SceneTransitionFX_FadeInOut* fade = SceneTransitionFX_FadeInOut::CreateInstance();
    ASSERT_NE(fade, nullptr);
    Engine::GameObject* object = fade->gameObject();
    EXPECT_TRUE(object->IsKeptAcrossScenes());
    EXPECT_EQ(object->Name(), "UI/SceneTransitionFX_FadeInOut (Addressable Clone)");
    ASSERT_NE(fade->Canvas(), nullptr);
    // Compared with the order the next screen would get, so the fade also lies above a screen
    // opened after it.
    EXPECT_GT(fade->Canvas()->SortingOrder(), ui->NextSortingOrder());
    EXPECT_NE(object->GetComponent<Engine::GraphicRaycaster>(), nullptr);
    EXPECT_NE(object->GetComponent<Engine::CanvasScaler>(), nullptr);
    ASSERT_NE(fade->Dim(), nullptr);
    EXPECT_EQ(fade->Dim()->GetColor(), Engine::Color::Black().WithAlpha(0.0f));
    // The two figures apply crosswise to the calls: FadeInAsync, which covers, takes the 0.5 s and
    // FadeOutAsync, which uncovers, the 0.25 s. The frame counts in the timing test below pin this
    // down.
    EXPECT_FLOAT_EQ(fade->FadeInDuration(), 0.25f);
    EXPECT_FLOAT_EQ(fade->FadeOutDuration(), 0.5f);
}

TEST_F(SceneTransitionTest, AMissingTemplateGivesNullWithALog) {
    EXPECT_EQ(SceneTransitionFX_FadeInOut::CreateInstance("UI/NoSuchTransition"), nullptr);
    EXPECT_TRUE(log.Contains("No transition from UI/NoSuchTransition", Engine::LogLevel::Error));
}

TEST_F(SceneTransitionTest, CoveringTakesHalfASecondAndUncoveringAQuarterAtTheDefaultDurations) {
    SceneTransitionFX_FadeInOut* fade = SceneTransitionFX_FadeInOut::CreateInstance();
    Engine::Image* dim = fade->Dim();
    // Engine time, not the game speed: a fixed 1/60 s step.
    Engine::Task<void> cover = fade->FadeInAsync();
    // One step is 1/60 s out of 0.5 s, which is 1/30 of the alpha.
    EXPECT_NEAR(dim->GetColor().a, 1.0f / 30.0f, 1e-5f)
        << "the first step is in the starting frame";
    const int coverFrames = FramesUntilDone(cover);
    // 0.5 s at 60 steps a second is 30 frames; one more is allowed for rounding in the summed
    // steps.
    EXPECT_GE(coverFrames, 30);
    EXPECT_LE(coverFrames, 31);
    // Compared exactly: the fade must end on 1 itself, not on a sum of steps close to it.
    EXPECT_EQ(dim->GetColor().a, 1.0f);
    EXPECT_EQ(dim->GetColor().r, 0.0f) << "only the alpha changes";

    Engine::Task<void> again = fade->FadeInAsync();
    EXPECT_TRUE(again.IsDone()) << "already covered: done without a frame";

    // The object is kept, so `dim` can still be read once the uncovering is over.
    Engine::Task<void> uncover = fade->FadeOutAsync(false);
    const int uncoverFrames = FramesUntilDone(uncover);
    // 0.25 s at 60 steps a second is 15 frames, with the same allowance of one.
    EXPECT_GE(uncoverFrames, 15);
    EXPECT_LE(uncoverFrames, 16);
    EXPECT_EQ(dim->GetColor().a, 0.0f);
}

TEST_F(SceneTransitionTest, FadeOutKeepsOrRemovesTheObject) {
    for (bool withDelete : {false, true}) {
        SCOPED_TRACE(withDelete);
        Engine::Ref<SceneTransitionFX_FadeInOut> fade =
            SceneTransitionFX_FadeInOut::CreateInstance();
        // A new fade starts transparent, so there is nothing to lift and the task ends in the
        // call. The object still goes only if asked to, and the tick gives that removal time to
        // take effect.
        Engine::Task<void> uncover = fade->FadeOutAsync(withDelete);
        EXPECT_TRUE(uncover.IsDone()) << "clear already";
        loop.Tick();
        EXPECT_EQ(static_cast<bool>(fade), !withDelete);
    }
}

TEST_F(SceneTransitionTest, TheDefaultTransitionWaitsOneFrameEachWayAndStays) {
    Engine::Ref<SceneTransitionFX_Default> fx = SceneTransitionFX_Default::CreateOnNewObject();
    EXPECT_EQ(fx->Canvas(), nullptr);
    Engine::Task<void> cover = fx->FadeInAsync();
    EXPECT_EQ(FramesUntilDone(cover), 1);
    // Asks for deletion on purpose: this transition ignores the flag, and its object goes with the
    // scene it was made in.
    Engine::Task<void> uncover = fx->FadeOutAsync(true);
    EXPECT_EQ(FramesUntilDone(uncover), 1);
    loop.Tick();
    EXPECT_TRUE(fx);
}

TEST_F(SceneTransitionTest, AWrapperReadsNothingBeforeItsLoadAndRunsEachHandlerOnce) {
    auto wrapper = std::make_shared<SceneLoadAsyncOperationWrapper>();
    EXPECT_EQ(wrapper->Progress(), 0.0f);
    EXPECT_FALSE(wrapper->IsDone());

    int early = 0;
    int late = 0;
    // Connected before there is any load. The wrapper can be handed out first and given its
    // operation later without a listener missing the completion.
    Engine::Connection earlyHandler = wrapper->Completed.Connect([&] { ++early; });
    wrapper->SetAsyncOperation(Engine::SceneManager::LoadScene("LobbyScene"));
    EXPECT_EQ(wrapper->Progress(), 0.0f);
    EXPECT_FALSE(wrapper->IsDone());
    EXPECT_GT(TickUntil([&] { return wrapper->IsDone(); }), 0);
    EXPECT_EQ(wrapper->Progress(), 1.0f);
    EXPECT_EQ(early, 1);

    Engine::Connection lateHandler = wrapper->Completed.Connect([&] { ++late; });
    // A second full scene change gives a wrongly kept handler the chance to run: `early` must stay
    // at 1 and `late` at 0.
    Engine::Task<bool> go = scenes->GoToNextScene("InGameScene", {}, nullptr);
    RunUntilDone(go);
    Settle();
    EXPECT_EQ(early, 1);
    EXPECT_EQ(late, 0) << "a handler added after completion never runs";
}

TEST_F(SceneTransitionTest, TheTurningCircleWithoutAWrapperLogsAndStays) {
    Engine::Ref<SceneProgress_RotateCircle> view = SceneProgress_RotateCircle::CreateInstance();
    ASSERT_TRUE(view);
    // Switched off first, so the check after Initialize proves that the view is shown even when
    // the data is of the wrong type; here an int takes the wrapper's place.
    view->gameObject()->SetActive(false);
    view->Initialize(std::any(5));
    EXPECT_TRUE(view->gameObject()->ActiveSelf());
    EXPECT_TRUE(
        log.Contains("SceneLoadAsyncOperationWrapper가 아닙니다.", Engine::LogLevel::Error));
    // Without a wrapper there is no completion to react to, so the view must still exist after
    // several frames.
    for (int i = 0; i < 5; ++i)
        loop.Tick();
    EXPECT_TRUE(view);

    // Polling without a wrapper ends in the call, with a message of its own, instead of waiting
    // for a load that will not come.
    Engine::Task<void> poll = view->OnProgressAsync();
    EXPECT_TRUE(poll.IsDone());
    EXPECT_TRUE(
        log.Contains("SceneLoadAsyncOperationWrapper가 없습니다.", Engine::LogLevel::Error));
}

TEST_F(SceneTransitionTest, TheTurningCircleFollowsALoadAndStopsAtOnceWhenItIsDone) {
    // Done already: the polling ends in the call.
    Engine::Ref<SceneProgress_RotateCircle> doneView = SceneProgress_RotateCircle::CreateInstance();
    auto done = std::make_shared<SceneLoadAsyncOperationWrapper>();
    // A default-made operation counts as done, so the wrapper is complete before the view sees it.
    done->SetAsyncOperation(Engine::AsyncOperation());
    doneView->Initialize(std::any(done));
    EXPECT_FALSE(doneView->IsCoroutineRunning("OnProgressAsync"));

    // A running load: polled each frame, and the view releases itself at completion.
    Engine::Ref<SceneProgress_RotateCircle> view = SceneProgress_RotateCircle::CreateInstance();
    auto running = std::make_shared<SceneLoadAsyncOperationWrapper>();
    running->SetAsyncOperation(Engine::SceneManager::LoadScene("LobbyScene"));
    // Loading LobbyScene unloads the current scene. Unless the view is kept, that alone would
    // destroy it and the wait below would prove nothing about the view releasing itself.
    Engine::DontDestroyOnLoad(view.Get());
    view->Initialize(std::any(running));
    EXPECT_TRUE(view->IsCoroutineRunning("OnProgressAsync"));
    EXPECT_GT(TickUntil([&] { return !view; }), 0);
    EXPECT_TRUE(running->IsDone());
}

}  // namespace
