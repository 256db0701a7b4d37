/*
 * Checks which colour texts ColorUtil accepts, and that the others give white and a log line when
 * debugging is on.
 */
#include "core/util/ColorUtil.h"

#include <gtest/gtest.h>

#include <string>

#include "core/system/Debug.h"
#include "engine/Log.h"

using Quillmoor::Common::ColorUtil;

// Letter case is ignored, and short forms double each digit: in #0F08 the last 8 becomes 0x88, or
// 136 / 255. Without alpha digits the colour is opaque.
TEST(ColorUtil, HexToColorReadsHtmlColourTexts) {
    // This is 0x80 as a fraction, about 0.502 and not exactly one half.
    constexpr float half = 128.0f / 255.0f;
    struct Case {
        const char* text;
        Engine::Color expected;
    } cases[] = {
        {"#FF000080", {1, 0, 0, half}},
        {"#ff000080", {1, 0, 0, half}},
        {"#00FF00", {0, 1, 0, 1}},
        {"#F00", {1, 0, 0, 1}},
        {"#0F08", {0, 1, 0, 136.0f / 255.0f}},
        {"#123456", {0x12 / 255.0f, 0x34 / 255.0f, 0x56 / 255.0f, 1}},
        {"red", {1, 0, 0, 1}},
        {"Grey", {half, half, half, 1}},
        {"black", {0, 0, 0, 1}},
    };
    for (const auto& c : cases) {
        Engine::Color got = ColorUtil::HexToColor(c.text);
        EXPECT_FLOAT_EQ(got.r, c.expected.r) << c.text;
        EXPECT_FLOAT_EQ(got.g, c.expected.g) << c.text;
        EXPECT_FLOAT_EQ(got.b, c.expected.b) << c.text;
        EXPECT_FLOAT_EQ(got.a, c.expected.a) << c.text;
    }
}

TEST(ColorUtil, TextThatIsNoColourGivesWhiteAndIsLogged) {
    const char* invalid[] = {"",           "#",      "FF0000",     "#FF00000", "#GG0000",
                             "#FF0000800", "#12345", "notacolour", " #FFF"};
    Engine::Log::Capture capture;
    Quillmoor::Debug::SetEnabled(true);
    for (const char* text : invalid) {
        EXPECT_EQ(ColorUtil::HexToColor(text), Engine::Color::White()) << text;
        EXPECT_FALSE(ColorUtil::TryParseHtmlString(text).has_value()) << text;
    }
    Quillmoor::Debug::SetEnabled(false);
    // One line per text: HexToColor logs, while TryParseHtmlString only returns an empty result
    // and must not add to the count.
    EXPECT_EQ(capture.Count("유효하지 않은 색상 코드: "), static_cast<int>(std::size(invalid)));
    EXPECT_TRUE(capture.Contains("유효하지 않은 색상 코드: #GG0000"));

    // Silent as shipped.
    Engine::Log::Capture quiet;
    // Debugging is off again by now, so the same failure leaves no message.
    ColorUtil::HexToColor("nope");
    EXPECT_EQ(quiet.Count("유효하지 않은 색상 코드"), 0);
}
