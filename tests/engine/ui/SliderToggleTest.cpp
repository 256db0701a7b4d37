/*
 * Drives a slider and a toggle through their setters and through scripted taps, and records what
 * their change signals report. Silent setters must update the value and the linked graphic without
 * a signal, while ordinary changes must signal. Taps take effect when frames are ticked, so each
 * tap is followed by a short run of frames before the result is checked.
 */
#include "engine/ui/Slider.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/Toggle.h"
#include "tests/engine/ui/UiFixture.h"

namespace {

class SliderToggleTest : public QuillmoorTest::UiFixture {};

TEST_F(SliderToggleTest, SetValueWithoutNotifyMovesTheValueSilently) {
    Engine::Canvas* canvas = MakeCanvas("Root", 0);
    Engine::Image* track = MakeImage("Slider", canvas->gameObject(), {0, 0}, {1000, 40});
    auto* slider = track->gameObject()->AddComponent<Engine::Slider>();
    Engine::GameObject* fillGo = Engine::GameObject::Create("Fill", track->gameObject());
    auto* fill = fillGo->AddComponent<Engine::RectTransform>();
    // A zero size delta leaves the fill's size to its anchors, so a value of 0.25 gives 0.25 *
    // 1000 = 250 wide.
    fill->SetSizeDelta({0, 0});
    slider->SetFillRect(fill);
    std::vector<float> heard;
    Engine::Connection c = slider->OnValueChanged.Connect([&](float v) { heard.push_back(v); });

    slider->SetValueWithoutNotify(0.25f);
    EXPECT_FLOAT_EQ(slider->Value(), 0.25f);
    EXPECT_TRUE(heard.empty());
    EXPECT_FLOAT_EQ(fill->AnchorMax().x, 0.25f);  // the fill follows silently too
    EXPECT_FLOAT_EQ(fill->GetRect().width, 250.0f);

    struct Case {
        float set;
        float value;
        bool heard;
    };
    // Min 0, max 1: values are clamped; setting the same value again is silent.
    for (Case k : {Case{0.5f, 0.5f, true}, Case{0.5f, 0.5f, false}, Case{2.0f, 1.0f, true},
                   Case{-1.0f, 0.0f, true}}) {
        // The list keeps growing, so a case is judged by whether its own call added to it. The
        // cases depend on their order: the second repeats the value the first one set.
        size_t before = heard.size();
        slider->SetValue(k.set);
        EXPECT_FLOAT_EQ(slider->Value(), k.value);
        EXPECT_EQ(heard.size() > before, k.heard) << k.set;
    }

    // The maximum goes up before the value is set; under the old maximum of 1, 749.6 would be
    // clamped. Whole numbers then round it to 750, which is half of 1500.
    slider->SetMaxValue(1500.0f);
    slider->SetWholeNumbers(true);
    slider->SetValueWithoutNotify(749.6f);
    EXPECT_FLOAT_EQ(slider->Value(), 750.0f);
    EXPECT_FLOAT_EQ(slider->NormalizedValue(), 0.5f);

    // Pressing the track sets the value at the pointer and notifies.
    heard.clear();
    slider->SetMaxValue(1.0f);
    slider->SetWholeNumbers(false);
    // Cleared again after the range changes, so that a signal raised by pulling 750 back under the
    // new maximum isn't counted as part of the tap.
    heard.clear();
    auto script = Script();
    // The track is 1000 wide and centred at x = 540, so it runs from 40 to 1040, and 790 is 750
    // along it.
    script->Tap(NextFrameTime(), {540 + 250, 960});  // three quarters along the track
    Frames(2);
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_NEAR(slider->Value(), 0.75f, 1e-4f);

    // Not interactable: the press changes nothing.
    slider->SetInteractable(false);
    // On an interactable slider this point, x = 290, would give 0.25, so an ignored press is easy
    // to tell from an accepted one.
    script->Tap(NextFrameTime(), {540 - 250, 960});
    Frames(2);
    EXPECT_NEAR(slider->Value(), 0.75f, 1e-4f);
}

TEST_F(SliderToggleTest, ToggleFlipsOnClickAndCanBeSetSilently) {
    Engine::Canvas* canvas = MakeCanvas("Root", 0);
    Engine::Image* box = MakeImage("Toggle", canvas->gameObject(), {0, 0}, {100, 100});
    auto* toggle = box->gameObject()->AddComponent<Engine::Toggle>();
    Engine::Image* check = MakeImage("Check", box->gameObject(), {0, 0}, {50, 50});
    toggle->SetCheckGraphic(check);
    std::vector<bool> heard;
    Engine::Connection c = toggle->OnValueChanged.Connect([&](bool on) { heard.push_back(on); });

    // Starting from a known off state makes the tap's result certain, whatever state a new toggle
    // has.
    toggle->SetIsOnWithoutNotify(false);
    EXPECT_FALSE(check->Enabled());
    EXPECT_TRUE(heard.empty());
    auto script = Script();
    script->Tap(NextFrameTime(), {540, 960});
    Frames(2);
    EXPECT_TRUE(toggle->IsOn());
    EXPECT_TRUE(check->Enabled());
    // One entry proves that the tap signalled once and that the silent set before it added
    // nothing.
    EXPECT_EQ(heard, (std::vector<bool>{true}));
}

}  // namespace
