/*
 * Plays named clips on a game object and follows them frame by frame through the animated scale,
 * the events heard and IsPlaying. A clip has to be added before it can be played by name. One that
 * does not loop stops by itself at its end, leaving its last value in place, while a looping one
 * needs Stop.
 */
#include "engine/anim/Animation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Log.h"
#include "tests/engine/ui/UiFixture.h"

namespace {

class AnimationTest : public QuillmoorTest::UiFixture {};

TEST_F(AnimationTest, PlaysNamedClipsOneAtATime) {
    Engine::GameObject* slot = Engine::GameObject::Create("Slot_Level");
    auto* animation = slot->AddComponent<Engine::Animation>();
    auto fadeIn = std::make_shared<Engine::AnimationClip>("UI_LevelFadeIn", 0.25f);
    fadeIn->SetCurve("", Engine::AnimatedProperty::LocalScaleUniform,
                     Engine::AnimationCurve::Linear(0, 0, 0.25f, 1));
    // Placed exactly at the clip's length, so the last step must fire it before the clip ends.
    fadeIn->AddEvent({0.25f, "OnFadeInDone", ""});
    auto levelUp = std::make_shared<Engine::AnimationClip>("UI_LevelUp", 1.0f, true);
    animation->AddClip(fadeIn);
    animation->AddClip(levelUp);
    EXPECT_EQ(animation->GetClipCount(), 2);
    EXPECT_EQ(animation->GetClip("UI_LevelUp"), levelUp);
    EXPECT_EQ(animation->GetClip("Missing"), nullptr);
    std::vector<std::string> heard;
    // The connection is held in a variable to the end of the test, so the handler stays registered
    // while the clip plays.
    Engine::Connection c = animation->AddEventHandler(
        "OnFadeInDone", [&](const Engine::AnimationEvent& e) { heard.push_back(e.functionName); });

    EXPECT_FALSE(animation->IsPlaying());
    ASSERT_TRUE(animation->Play("UI_LevelFadeIn"));
    EXPECT_TRUE(animation->IsPlaying("UI_LevelFadeIn"));
    // Six frames are 0.1 s, and 0.1 / 0.25 gives a scale of 0.4 on the linear curve.
    Frames(6);
    EXPECT_NEAR(slot->transform()->LocalScale().x, 0.4f, 1e-4f);
    // Fifteen frames in all, exactly 0.25 s, so the end value and the event are both due in the
    // last of them.
    Frames(9);
    EXPECT_EQ(heard, (std::vector<std::string>{"OnFadeInDone"}));
    EXPECT_FALSE(animation->IsPlaying());  // a clip that does not loop ends
    EXPECT_FLOAT_EQ(slot->transform()->LocalScale().x, 1.0f);

    animation->Play("UI_LevelUp");
    // Two full rounds of the one-second clip.
    Frames(120);
    EXPECT_TRUE(animation->IsPlaying("UI_LevelUp"));  // a looping one goes on until stopped
    animation->Stop();
    EXPECT_FALSE(animation->IsPlaying());

    Engine::Log::Capture capture;
    // An unknown name is reported in the log and by the return value, and nothing starts.
    EXPECT_FALSE(animation->Play("UI_Slot_Shake_Start"));
    EXPECT_TRUE(capture.Contains("no clip 'UI_Slot_Shake_Start'"));
}

}  // namespace
