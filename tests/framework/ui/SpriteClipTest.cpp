/*
 * Plays short sprite sequences on an image and checks which frame is visible at what time, plus
 * when a pass ends, loops, stops or fails. MakeClip builds a clip whose frames can be told apart
 * by name and width, and Watch advances engine time while recording each change of the visible
 * frame. The tests compare that record with the clip's play time divided evenly among its frames.
 * Expected times are absolute, so those tests call Play before any frame has run.
 */
#include "framework/ui/SpriteClip.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/ui/RectTransform.h"
#include "tests/framework/ui/FrameworkUiFixture.h"

namespace {

using TamselFramework::UI::SpriteClip;

class SpriteClipTest : public FrameworkTest::FrameworkUiFixture {
protected:
    void SetUp() override {
        FrameworkUiFixture::SetUp();
        _canvas = MakeCanvas("Canvas", 0);
    }

    /// A clip of `count` frames named "f0".., each frame a different size, on its own image.
    SpriteClip* MakeClip(int count, float playTime, bool loop) {
        // The image starts at 10 x 10, a size no frame has, so it is visible whether a clip
        // resized it.
        Engine::Image* image = MakeImage("Clip", _canvas->gameObject(), {0, 0}, {10, 10});
        auto* clip = image->gameObject()->AddComponent<SpriteClip>();
        // The list is optional. Assigning an empty one makes a count of 0 mean "a list without
        // frames", which is a different error from having no list.
        clip->_spriteList = SpriteClip::SpriteList{};
        for (int i = 0; i < count; ++i) {
            auto sprite = std::make_shared<Engine::Sprite>();
            sprite->name = "f" + std::to_string(i);
            // Widths run 100, 110, 120 and so on, so the width alone tells which frame last set
            // the size.
            sprite->width = 100.0f + 10.0f * static_cast<float>(i);
            sprite->height = 50.0f;
            clip->_spriteList->push_back(sprite);
        }
        clip->_playTime = playTime;
        clip->_isLoop = loop;
        return clip;
    }

    static std::string Shown(const SpriteClip* clip) {
        const auto& sprite = clip->Image()->GetSprite();
        return sprite ? sprite->name : "-";
    }

    /// Ticks until `seconds` of engine time have passed, noting each change of what the clip
    /// shows (or "off" once its object is inactive) with the time of the frame it happened in.
    std::vector<std::pair<std::string, double>> Watch(const SpriteClip* clip, double seconds) {
        std::vector<std::pair<std::string, double>> changes;
        // The frame on show at the start is only the reference and is not recorded, so a clip that
        // never changes gives an empty result.
        std::string last = Shown(clip);
        const double end = Engine::Time::ElapsedTime() + seconds;
        // The small margin keeps rounding in the summed frame times from adding one frame too
        // many.
        while (Engine::Time::ElapsedTime() < end - 1e-9) {
            Frames(1);
            std::string now = clip->gameObject()->ActiveSelf() ? Shown(clip) : "off";
            if (now != last)
                changes.emplace_back(now, Engine::Time::ElapsedTime());
            last = now;
        }
        return changes;
    }

    Engine::Canvas* _canvas = nullptr;
};

// A change can only happen on a frame boundary, so expected times are allowed to be off by one
// frame at 60 per second.
constexpr double FRAME = 1.0 / 60.0;

TEST_F(SpriteClipTest, APassShowsEachFrameForItsShareThenHidesAndCallsBackOnce) {
    SpriteClip* clip = MakeClip(4, 1.0f, false);
    int calls = 0;
    // The callback itself checks that the object is already inactive, which fixes the order: hide
    // first, then call back.
    clip->Play([&] {
        ++calls;
        EXPECT_FALSE(clip->gameObject()->ActiveSelf());
    });
    // No frame has run yet, so Play must show the first frame immediately.
    EXPECT_EQ(Shown(clip), "f0");
    // Each frame takes the sprite's own size.
    EXPECT_EQ(clip->Image()->GetRectTransform()->SizeDelta(), Engine::Vector2(100.0f, 50.0f));

    auto changes = Watch(clip, 1.5);
    // Four frames in 1.0 s give 0.25 s each: f1 at 0.25, f2 at 0.5, f3 at 0.75 and hidden at 1.0.
    // The assertion also keeps the index into the expected names within bounds.
    ASSERT_EQ(changes.size(), 4u);
    const char* expected[] = {"f1", "f2", "f3", "off"};
    for (std::size_t i = 0; i < changes.size(); ++i) {
        EXPECT_EQ(changes[i].first, expected[i]);
        EXPECT_NEAR(changes[i].second, 0.25 * static_cast<double>(i + 1), FRAME + 1e-6);
    }
    EXPECT_EQ(calls, 1);
    // Hiding the object leaves the last sprite on the image.
    EXPECT_EQ(Shown(clip), "f3");
}

TEST_F(SpriteClipTest, ALoopingClipCyclesWithTheSameTimingAndNeverCallsBack) {
    SpriteClip* clip = MakeClip(4, 1.0f, true);
    // With this set the frames must not resize the image, so it is still 10 x 10 at the end.
    clip->_isMaintainSize = true;
    int calls = 0;
    clip->Play([&] { ++calls; });

    auto changes = Watch(clip, 2.6);
    // 2.6 s hold ten full shares of 0.25 s, the last change falling at 2.5 s. The fourth change,
    // at 1.0 s, wraps round to f0.
    ASSERT_EQ(changes.size(), 10u);
    for (std::size_t i = 0; i < changes.size(); ++i) {
        EXPECT_EQ(changes[i].first, "f" + std::to_string((i + 1) % 4)) << i;
        EXPECT_NEAR(changes[i].second, 0.25 * static_cast<double>(i + 1), FRAME + 1e-6) << i;
    }
    EXPECT_EQ(clip->Image()->GetRectTransform()->SizeDelta(), Engine::Vector2(10.0f, 10.0f));
    EXPECT_TRUE(clip->gameObject()->ActiveSelf());

    // A clip that stops looping ends after its pass, still without the callback.
    clip->_isLoop = false;
    // The flag is cleared at about 2.6 s, inside the pass that runs from 2.0 to 3.0 s, so one more
    // second is enough to see it end.
    changes = Watch(clip, 1.0);
    ASSERT_FALSE(changes.empty());
    EXPECT_EQ(changes.back().first, "off");
    EXPECT_EQ(calls, 0);
}

TEST_F(SpriteClipTest, DisablingStopsTheClipAndAutoPlayRestartsItWhenEnabled) {
    SpriteClip* clip = MakeClip(4, 1.0f, true);
    clip->Play(nullptr);
    Watch(clip, 0.6);
    // 0.6 s lies in the third share, from 0.5 to 0.75 s.
    EXPECT_EQ(Shown(clip), "f2");

    clip->gameObject()->SetActive(false);
    clip->gameObject()->SetActive(true);
    EXPECT_TRUE(Watch(clip, 1.0).empty());  // stopped, and no auto play
    // The component is switched off first so that enabling it below is a real change, made with
    // auto play already set.
    clip->SetEnabled(false);

    clip->_isAutoPlay = true;
    clip->SetEnabled(true);
    EXPECT_EQ(Shown(clip), "f0");
    // After the restart only the change to f1 at 0.25 s fits into 0.3 s. A run resumed from f2
    // would not have shown f0 above.
    EXPECT_EQ(Watch(clip, 0.3).size(), 1u);
    clip->SetEnabled(false);
    EXPECT_TRUE(Watch(clip, 1.0).empty());
}

TEST_F(SpriteClipTest, PlayActivatesAnInactiveClipAndItsOwnCallbackCounts) {
    SpriteClip* clip = MakeClip(2, 0.5f, false);
    // Auto play is on while the object is inactive, so activating it inside Play could also start
    // a run of its own. The single callback and the two changes show that only the requested pass
    // counts.
    clip->_isAutoPlay = true;
    clip->gameObject()->SetActive(false);
    int calls = 0;
    clip->Play([&] { ++calls; });
    EXPECT_TRUE(clip->gameObject()->ActiveSelf());
    auto changes = Watch(clip, 1.0);
    ASSERT_EQ(changes.size(), 2u);
    EXPECT_EQ(changes[1].first, "off");
    EXPECT_NEAR(changes[1].second, 0.5, FRAME + 1e-6);
    EXPECT_EQ(calls, 1);
}

TEST_F(SpriteClipTest, StopShowsTheFirstFrameAndEndsThePass) {
    SpriteClip* clip = MakeClip(3, 0.9f, false);
    int calls = 0;
    clip->Play([&] { ++calls; });
    Watch(clip, 0.5);
    // Three frames share 0.9 s, so at 0.5 s the second one is visible, with a width of 110.
    EXPECT_EQ(Shown(clip), "f1");
    clip->Stop();
    // Stop puts the first sprite back without applying its width of 100, and it neither hides the
    // object nor calls back.
    EXPECT_EQ(Shown(clip), "f0");
    EXPECT_EQ(clip->Image()->GetRectTransform()->SizeDelta().x, 110.0f);  // keeps its size
    EXPECT_TRUE(Watch(clip, 1.0).empty());
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(clip->gameObject()->ActiveSelf());
}

TEST_F(SpriteClipTest, AnIndexOutsideTheFramesIsLoggedAndChangesNothing) {
    struct Case {
        int index;
        const char* shown;  // after the call
        const char* error;  // null: none
    };
    // One after another on the same clip.
    const Case cases[] = {
        {2, "f2", nullptr},
        {4, "f2", "[ SpriteClip ] _spriteList.Count(4) is smaller than index(4)."},
        {-1, "f2", "[ SpriteClip ] _spriteList.Count(4) is smaller than index(-1)."},
        {3, "f3", nullptr},
    };
    SpriteClip* clip = MakeClip(4, 1.0f, false);
    for (const Case& c : cases) {
        // A fresh capture for each row keeps an error from an earlier index out of the check that
        // a valid index logs nothing.
        Engine::Log::Capture capture;
        clip->SetSprite(c.index);
        EXPECT_EQ(Shown(clip), c.shown) << c.index;
        if (c.error != nullptr) {
            EXPECT_TRUE(capture.Contains(c.error, Engine::LogLevel::Error)) << c.index;
        } else {
            EXPECT_TRUE(capture.Entries().empty()) << c.index;
        }
    }
}

TEST_F(SpriteClipTest, AClipWithoutFramesIsAnErrorAndPlaysNothing) {
    struct Case {
        const char* name;
        bool hasList;
        bool loop;
        const char* error;
    };
    const Case cases[] = {
        {"no list", false, false, "[ SpriteClip ] _spriteList is null."},
        {"no frames", true, false, "[ SpriteClip ] _spriteList is empty."},
        {"no frames, looping", true, true, "[ SpriteClip ] _spriteList is empty."},
    };
    for (const Case& c : cases) {
        SpriteClip* clip = MakeClip(0, 1.0f, c.loop);
        if (!c.hasList)
            clip->_spriteList.reset();
        // Starting inactive shows that a failed Play does not even activate the object.
        clip->gameObject()->SetActive(false);
        Engine::Log::Capture capture;
        int calls = 0;
        clip->Play([&] { ++calls; });
        Frames(3);
        EXPECT_TRUE(capture.Contains(c.error, Engine::LogLevel::Error)) << c.name;
        EXPECT_FALSE(clip->gameObject()->ActiveSelf()) << c.name;
        EXPECT_EQ(calls, 0) << c.name;
        clip->Stop();  // nothing to show either
        EXPECT_EQ(Shown(clip), "-") << c.name;
    }
}

TEST_F(SpriteClipTest, AClipEmptiedWhileLoopingEndsWithAnError) {
    SpriteClip* clip = MakeClip(2, 0.2f, true);
    clip->Play(nullptr);
    // Two frames share 0.2 s, so after three frames (0.05 s) the clip is still inside its first
    // share when the list is emptied.
    Frames(3);
    Engine::Log::Capture capture;
    clip->_spriteList->clear();
    Frames(20);
    // Twenty frames cover about 0.33 s, several shares of 0.1 s. Exactly one error means the loop
    // ended at the first failure and did not report it again on each share.
    EXPECT_EQ(Errors(capture, "[ SpriteClip ] _spriteList is empty."), 1);
}

}  // namespace
