/*
 * Feeds timed pointer events through the fixture's script and checks, frame by frame, what the
 * static Input functions report. Event times count from NextFrameTime(), so a script lines up with
 * the frames run afterwards.
 */
#include "engine/input/Input.h"

#include <gtest/gtest.h>

#include "tests/engine/ui/UiFixture.h"

namespace {

class InputTest : public QuillmoorTest::UiFixture {};

TEST_F(InputTest, DownAndUpFlagsLastOneFrameWhileHeldStays) {
    auto script = Script();
    double t = NextFrameTime();
    // Down is seen in frame 0, the move at +2/60 in frame 2 and the release at +3/60 in frame 3.
    // Frame 1 therefore still shows the old position.
    script->Down(t, {100, 200});
    script->Move(t + 2.0 / 60.0, {150, 250});
    script->Up(t + 3.0 / 60.0, {150, 250});
    struct Expect {
        bool held, down, up;
        Engine::Vector2 position;
    };
    const Expect frames[] = {
        {true, true, false, {100, 200}},   {true, false, false, {100, 200}},
        {true, false, false, {150, 250}},  {false, false, true, {150, 250}},
        {false, false, false, {150, 250}},
    };
    int frame = 0;
    for (const Expect& e : frames) {
        Frames(1);
        EXPECT_EQ(Engine::Input::GetPointer(), e.held) << "frame " << frame;
        EXPECT_EQ(Engine::Input::GetPointerDown(), e.down) << "frame " << frame;
        EXPECT_EQ(Engine::Input::GetPointerUp(), e.up) << "frame " << frame;
        EXPECT_EQ(Engine::Input::PointerPosition(), e.position) << "frame " << frame;
        ++frame;
    }
    EXPECT_EQ(Engine::Input::PointerCount(), 0);
    EXPECT_TRUE(script->Finished());
    // Input goes on while engine time is frozen: scripts run on unscaled time.
    GetLoop().SetTimeScale(0.0f);
    // Uses pointer 1, so the query below must name that id.
    script->Tap(NextFrameTime(), {10, 10}, 1);
    Frames(1);
    EXPECT_TRUE(Engine::Input::GetPointerDown(1));
}

}  // namespace
