/*
 * Tests the state machine behind an animator without a loop or a game object: each Step gets a
 * time span and a function that receives the events fired in it. A controller supplies states,
 * clips, parameters and transitions, and the playback keeps the current state and its time. The
 * recorder stores each event with the number of the step that fired it, so events at the very
 * start or end of a clip can be checked to the frame. Play may be called between steps or from
 * inside an event.
 */
#include "engine/anim/AnimatorPlayback.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Engine::AnimationClip;
using Engine::AnimatorController;
using Engine::AnimatorPlayback;

constexpr float FRAME = 1.0f / 60.0f;

// The sink it hands out points back to this object, so the recorder must stay in place while a
// step uses the sink.
struct Recorder {
    std::vector<std::pair<int, std::string>> fired;  // (frame, function)
    int frame = 0;
    AnimatorPlayback::EventSink Sink() {
        return
            [this](const Engine::AnimationEvent& e) { fired.emplace_back(frame, e.functionName); };
    }
};

// Idle is added first and so becomes the default state. The end events sit exactly at the clip
// lengths, where rounding matters. Only the enter clip can be made to loop.
std::shared_ptr<AnimatorController> EnterExitController(float enterLength, bool loop = false) {
    auto enter = std::make_shared<AnimationClip>("Popup_Enter", enterLength, loop);
    enter->AddEvent({0.0f, "StartEnterFunction", "Popup_Enter"});
    enter->AddEvent({enterLength, "EndEnterFunction", "Popup_Enter"});
    auto exit = std::make_shared<AnimationClip>("Popup_Exit", 0.25f);
    exit->AddEvent({0.25f, "EndExitFunction", "Popup_Exit"});
    auto controller = std::make_shared<AnimatorController>("Popup");
    controller->AddState("Idle", nullptr);
    controller->AddState("Popup_Enter", enter);
    controller->AddState("Popup_Exit", exit);
    return controller;
}

void Steps(AnimatorPlayback& playback, Recorder& rec, int frames, float dt = FRAME) {
    for (int i = 0; i < frames; ++i) {
        // Counted before the step, so events of the first step are recorded as frame 1.
        ++rec.frame;
        playback.Step(dt, rec.Sink());
    }
}

TEST(AnimatorPlayback, EventsAtTheStartAndAtTheEndFireOnceAt60Fps) {
    struct Case {
        float length;
        int endFrame;
    };
    // The end frame is the length times 60. Adding 1/60 in floating point need not hit a length
    // such as 1/3 exactly, yet the end event must come in frame 20, neither one later nor twice.
    for (Case c : {Case{0.5f, 30}, Case{1.0f / 3.0f, 20}, Case{0.25f, 15}, Case{1.0f, 60}}) {
        AnimatorPlayback playback;
        playback.SetController(EnterExitController(c.length));
        ASSERT_TRUE(playback.Play("Popup_Enter", 0.0f));
        Recorder rec;
        // The 30 extra frames would expose an event that fires again after the end.
        Steps(playback, rec, c.endFrame + 30);
        ASSERT_EQ(rec.fired.size(), 2u) << "length " << c.length;
        // An event at time 0 belongs to the first step, although that step already moves time past
        // it.
        EXPECT_EQ(rec.fired[0], std::make_pair(1, std::string("StartEnterFunction")));
        EXPECT_EQ(rec.fired[1], std::make_pair(c.endFrame, std::string("EndEnterFunction")));
        // Time goes on past the end of a clip that does not loop.
        EXPECT_GT(playback.CurrentStateInfo().normalizedTime, 1.0f);
    }
}

TEST(AnimatorPlayback, AnInterruptingPlayStopsTheOldClipsEvents) {
    AnimatorPlayback playback;
    playback.SetController(EnterExitController(0.5f));
    Recorder rec;
    playback.Play("Popup_Enter", 0.0f);
    // Ten frames are about 0.17 s: the start event has fired, and the end event at 0.5 s has not.
    Steps(playback, rec, 10);
    playback.Play("Popup_Exit", 0.0f);
    Steps(playback, rec, 60);
    std::vector<std::string> names;
    for (auto& [frame, name] : rec.fired)
        names.push_back(name);
    EXPECT_EQ(names, (std::vector<std::string>{"StartEnterFunction", "EndExitFunction"}));

    // A Play from inside an event handler also cuts the rest of that step's events.
    AnimatorPlayback nested;
    auto clip = std::make_shared<AnimationClip>("Two", 0.1f);
    // Both events are due in the same step, so the first handler can change the state while the
    // second is still outstanding.
    clip->AddEvent({0.0f, "First", ""});
    clip->AddEvent({0.0f, "Second", ""});
    auto controller = std::make_shared<AnimatorController>();
    controller->AddState("Two", clip);
    controller->AddState("Other", nullptr);
    nested.SetController(controller);
    std::vector<std::string> seen;
    // The handler calls back into the playback while Step is still running. Step therefore has to
    // notice the change of state after an event, or it would go on with events of a clip that is
    // no longer current.
    nested.Step(FRAME, [&](const Engine::AnimationEvent& e) {
        seen.push_back(e.functionName);
        nested.Play("Other", 0.0f);
    });
    EXPECT_EQ(seen, (std::vector<std::string>{"First"}));
    EXPECT_EQ(nested.CurrentStateInfo().name, "Other");
}

TEST(AnimatorPlayback, ZeroStepsFreezeTimeAndEvents) {
    AnimatorPlayback playback;
    playback.SetController(EnterExitController(0.5f));
    playback.Play("Popup_Enter", 0.0f);
    Recorder rec;
    // A step of zero length fires nothing, not even the event at time 0. That event is kept for
    // the first step in which time really moves.
    Steps(playback, rec, 100, 0.0f);
    EXPECT_TRUE(rec.fired.empty());
    EXPECT_FLOAT_EQ(playback.CurrentStateInfo().normalizedTime, 0.0f);
    Steps(playback, rec, 1);
    EXPECT_EQ(rec.fired.size(), 1u);
}

TEST(AnimatorPlayback, PlayAtTheEndAndLoopingClips) {
    AnimatorPlayback playback;
    playback.SetController(EnterExitController(0.5f, /*loop=*/true));
    // A failed Play leaves the current state as it was.
    EXPECT_FALSE(playback.Play("Missing"));
    EXPECT_EQ(playback.CurrentStateInfo().name, "Idle");  // the default state
    EXPECT_TRUE(playback.HasState("Popup_Exit"));
    // State names are compared with regard to case.
    EXPECT_FALSE(playback.HasState("popup_exit"));

    playback.Play("Popup_Enter", 0.0f);
    Recorder rec;
    // The step that reaches 1.0 s both ends the second round and begins the third, so there is one
    // more start than there are ends.
    Steps(playback, rec, 60);  // two loops of 0.5 s
    int starts = 0;
    int ends = 0;
    for (auto& [frame, name] : rec.fired)
        (name == "StartEnterFunction" ? starts : ends)++;
    EXPECT_EQ(starts, 3);  // at 0, 0.5 and 1.0
    EXPECT_EQ(ends, 2);
    // Normalized time counts whole rounds and does not wrap: 1.0 s / 0.5 s = 2.
    EXPECT_NEAR(playback.CurrentStateInfo().normalizedTime, 2.0f, 1e-4f);

    // Playing at normalized time 1 shows the end at once.
    playback.Play("Popup_Exit", 1.0f);
    EXPECT_FLOAT_EQ(playback.CurrentStateInfo().normalizedTime, 1.0f);
    EXPECT_FLOAT_EQ(playback.CurrentStateInfo().length, 0.25f);
}

TEST(AnimatorPlayback, TransitionsOnBoolsTriggersAndExitTime) {
    auto idle = std::make_shared<AnimationClip>("Idle", 1.0f, true);
    auto show = std::make_shared<AnimationClip>("Show", 0.2f);
    auto spend = std::make_shared<AnimationClip>("Spend", 0.1f);
    auto controller = std::make_shared<AnimatorController>();
    controller->AddState("Idle", idle);
    controller->AddState("Show", show);
    controller->AddState("Spend", spend);
    controller->AddParameter("IsOn", Engine::AnimatorParameterType::Bool);
    controller->AddParameter("Spend", Engine::AnimatorParameterType::Trigger);
    using Mode = Engine::AnimatorCondition::Mode;
    // Conditions alone decide here, with no exit time, so the state may change before its clip has
    // ended.
    controller->AddTransition({"Idle", "Show", {{"IsOn", Mode::If}}});
    controller->AddTransition({"Show", "Idle", {{"IsOn", Mode::IfNot}}});
    controller->AddTransition({"", "Spend", {{"Spend", Mode::If}}});
    // No conditions, only an exit time: the state is left when its normalized time reaches 1.
    controller->AddTransition({"Spend", "Idle", {}, true, 1.0f});

    AnimatorPlayback playback;
    playback.SetController(controller);
    Recorder rec;
    playback.SetBool("IsOn", true);
    // One step is enough to see the parameter and change state. The way back also takes one step,
    // although the Show clip lasts 0.2 s.
    Steps(playback, rec, 1);
    EXPECT_EQ(playback.CurrentStateInfo().name, "Show");
    playback.SetBool("IsOn", false);
    Steps(playback, rec, 1);
    EXPECT_EQ(playback.CurrentStateInfo().name, "Idle");

    playback.SetTrigger("Spend");
    Steps(playback, rec, 1);
    EXPECT_EQ(playback.CurrentStateInfo().name, "Spend");
    // Taking the transition resets a trigger, while a bool keeps its value until it is set again.
    EXPECT_FALSE(playback.GetBool("Spend"));  // consumed
    // The step that entered the state does not count towards its time. Five more give 5/60 s, just
    // short of the clip's 0.1 s, and the sixth reaches it.
    Steps(playback, rec, 5);
    EXPECT_EQ(playback.CurrentStateInfo().name, "Spend");
    Steps(playback, rec, 1);  // 6 frames = 0.1 s
    EXPECT_EQ(playback.CurrentStateInfo().name, "Idle");
}

}  // namespace
