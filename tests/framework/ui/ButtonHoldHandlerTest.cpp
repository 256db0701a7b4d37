#include "framework/ui/ButtonHoldHandler.h"

#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "tests/framework/ui/FrameworkUiFixture.h"

namespace {

using TamselFramework::UI::ButtonHoldHandler;

class ButtonHoldHandlerTest : public FrameworkTest::FrameworkUiFixture {};

TEST_F(ButtonHoldHandlerTest, TheTargetShowsWhileThePointerIsHeldOnTheControl) {
    Engine::Canvas* canvas = MakeCanvas("Canvas", 0);
    Engine::Image* face = MakeImage("BTN_Hold", canvas->gameObject(), {0, 0}, {300, 120});
    face->gameObject()->AddComponent<Engine::Button>();
    auto* handler = face->gameObject()->AddComponent<ButtonHoldHandler>();
    Engine::GameObject* tip = Engine::GameObject::Create("Tip", canvas->gameObject());
    tip->SetActive(false);
    handler->_target = tip;

    // A second control without a target.
    Engine::Image* other = MakeImage("BTN_Other", canvas->gameObject(), {0, 400}, {300, 120});
    other->gameObject()->AddComponent<ButtonHoldHandler>();

    auto script = Script();
    const double t = NextFrameTime();
    script->Down(t, {540, 960});
    script->Move(t + 0.1, {545, 965});
    script->Up(t + 0.2, {545, 965});
    script->Tap(t + 0.3, {540, 1360});
    Frames(1);
    EXPECT_TRUE(tip->ActiveSelf());
    Frames(6);
    EXPECT_TRUE(tip->ActiveSelf());
    Frames(6);
    EXPECT_FALSE(tip->ActiveSelf());
    Frames(6);
    EXPECT_FALSE(tip->ActiveSelf());
}

}  // namespace
