/*
 * Tests the animator component on a real game object, driven by the frames of the UI fixture. The
 * set-up builds a controller with enter and exit clips and registers a handler for each event
 * name, which writes the frame since the last Play, the function and its parameter to a log. The
 * tests then start states through the local Play helper, run frames, and compare the log and the
 * animated values. Time scale, update mode, speed and the active flag all decide how far a frame
 * moves the animation.
 */
#include "engine/anim/Animator.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/ui/CanvasGroup.h"
#include "tests/engine/ui/UiFixture.h"

namespace {

using Engine::AnimationClip;
using Engine::AnimatorController;

class AnimatorTest : public QuillmoorTest::UiFixture {
protected:
    void SetUp() override {
        // The base fixture comes first, so that it is ready before any game object is created.
        UiFixture::SetUp();
        auto enter = std::make_shared<AnimationClip>("Popup_Enter", 0.5f);
        enter->AddEvent({0.0f, "StartEnterFunction", "Popup_Enter"});
        enter->AddEvent({0.5f, "EndEnterFunction", "Popup_Enter"});
        enter->SetCurve("", Engine::AnimatedProperty::LocalScaleUniform,
                        Engine::AnimationCurve::Linear(0.0f, 0.0f, 0.5f, 1.0f));
        auto exit = std::make_shared<AnimationClip>("Popup_Exit", 0.25f);
        exit->AddEvent({0.0f, "StartExitFunction", "Popup_Exit"});
        exit->AddEvent({0.25f, "EndExitFunction", "Popup_Exit"});
        // The path names the child object created below, so this curve changes the child's alpha
        // and not the popup itself. The two names must match.
        exit->SetCurve("Body", Engine::AnimatedProperty::CanvasGroupAlpha,
                       Engine::AnimationCurve::Linear(0.0f, 1.0f, 0.25f, 0.0f));
        _controller = std::make_shared<AnimatorController>("Popup");
        _controller->AddState("Idle", nullptr);
        _controller->AddState("Popup_Enter", enter);
        _controller->AddState("Popup_Exit", exit);

        _object = Engine::GameObject::Create("Popup");
        _body = Engine::GameObject::Create("Body", _object)->AddComponent<Engine::CanvasGroup>();
        _animator = _object->AddComponent<Engine::Animator>(_controller);
        for (const char* name :
             {"StartEnterFunction", "EndEnterFunction", "StartExitFunction", "EndExitFunction"}) {
            // The connections are stored because dropping one removes its handler. The name is
            // captured as a pointer, which stays valid because it refers to a string literal.
            _connections.push_back(
                _animator->AddEventHandler(name, [this, name](const Engine::AnimationEvent& e) {
                    _log.push_back(std::to_string(Engine::Time::FrameCount() - _startFrame) + ":" +
                                   name + "(" + e.stringParameter + ")");
                }));
        }
    }
    // Notes the frame before starting, so the first frame after Play is logged as 1. Each call
    // restarts the count.
    void Play(const char* state) {
        _startFrame = Engine::Time::FrameCount();
        _animator->Play(state, 0, 0.0f);
    }

    std::shared_ptr<AnimatorController> _controller;
    Engine::GameObject* _object = nullptr;
    Engine::CanvasGroup* _body = nullptr;
    Engine::Animator* _animator = nullptr;
    std::vector<Engine::Connection> _connections;
    std::vector<std::string> _log;
    std::int64_t _startFrame = 0;
};

TEST_F(AnimatorTest, EventsAtTheStartAndTheEndAt60FpsAndCurvesFollow) {
    // Moves the frame count off zero first, so the logged numbers are really relative to Play.
    Frames(1);
    Play("Popup_Enter");
    // Fifteen frames are 0.25 s, half of the clip, so the linear curve stands at 0.5.
    Frames(15);
    EXPECT_NEAR(_object->transform()->LocalScale().x, 0.5f, 1e-4f);
    // Runs to frame 45, well past the end at frame 30: the end event must not repeat, and the
    // scale must stay at its last value.
    Frames(30);
    EXPECT_EQ(_log, (std::vector<std::string>{"1:StartEnterFunction(Popup_Enter)",
                                              "30:EndEnterFunction(Popup_Enter)"}));
    EXPECT_FLOAT_EQ(_object->transform()->LocalScale().x, 1.0f);
    auto info = _animator->GetCurrentAnimatorStateInfo(0);
    EXPECT_TRUE(info.IsName("Popup_Enter"));
    EXPECT_GT(info.normalizedTime, 1.0f);
    EXPECT_FLOAT_EQ(info.length, 0.5f);
}

TEST_F(AnimatorTest, AnInterruptingPlaySuppressesTheRestOfTheClip) {
    Play("Popup_Enter");
    Frames(10);
    Play("Popup_Exit");
    Frames(40);
    // The count restarts with the second Play, hence two entries at frame 1. The enter clip's end
    // event is missing although enough frames pass for it.
    EXPECT_EQ(_log, (std::vector<std::string>{"1:StartEnterFunction(Popup_Enter)",
                                              "1:StartExitFunction(Popup_Exit)",
                                              "15:EndExitFunction(Popup_Exit)"}));
    EXPECT_FLOAT_EQ(_body->Alpha(), 0.0f);
}

TEST_F(AnimatorTest, FrozenAtTimeScaleZeroAndWhileInactive) {
    Play("Popup_Enter");
    GetLoop().SetTimeScale(0.0f);
    Frames(60);
    EXPECT_TRUE(_log.empty());
    EXPECT_FLOAT_EQ(_animator->GetCurrentAnimatorStateInfo().normalizedTime, 0.0f);

    // An unscaled animator goes on while engine time stands still.
    _animator->SetUpdateMode(Engine::Animator::UpdateMode::UnscaledTime);
    // With unscaled time a single frame moves the clip, and the start event held back so far
    // fires.
    Frames(1);
    EXPECT_EQ(_log.size(), 1u);
    _animator->SetUpdateMode(Engine::Animator::UpdateMode::Normal);
    GetLoop().SetTimeScale(1.0f);
    Frames(1);

    _object->SetActive(false);
    // Sixty frames would be enough to reach the end of the clip if an inactive object were still
    // animated.
    Frames(60);
    EXPECT_EQ(_log.size(), 1u);
    _object->SetActive(true);
    // The clip goes on from where it stopped, adding only the end event. Starting over would have
    // logged a second start event as well.
    Frames(60);
    EXPECT_EQ(_log.size(), 2u);

    // Speed 2 halves the time to the end; speed 0 stops.
    _log.clear();
    _animator->SetSpeed(2.0f);
    Play("Popup_Enter");
    // At speed 2, fifteen frames cover 0.5 s of the clip, so both the start and the end event are
    // in the log.
    Frames(15);
    EXPECT_EQ(_log.size(), 2u);
}

TEST_F(AnimatorTest, UnknownStatesAndMissingReceivers) {
    Engine::Log::Capture capture;
    // The unknown state is logged, and the animator stays in its default state.
    _animator->Play("Nope", 0, 0.0f);
    EXPECT_TRUE(capture.Contains("no state 'Nope'"));
    EXPECT_TRUE(_animator->GetCurrentAnimatorStateInfo().IsName("Idle"));
    EXPECT_TRUE(_animator->HasState(0, "Popup_Exit"));
    // The same state name is not found on layer 1, since the lookup is made per layer.
    EXPECT_FALSE(_animator->HasState(1, "Popup_Exit"));

    _connections.clear();  // dropping the connections removes the handlers
    Play("Popup_Enter");
    // Forty frames take in both events of the enter clip, at frames 1 and 30, with nobody left to
    // receive them.
    Frames(40);
    EXPECT_TRUE(_log.empty());
    EXPECT_EQ(capture.Count("has no receiver"), 2);  // once per function name
}

}  // namespace
