/*
 * Runs the scroll helper on a real scroll view built from engine objects, where the arithmetic
 * test uses bare numbers. The fixture lays out a view, its content and ten rows, then hands the
 * content to the scroll view; each test scrolls to a row index and reads back the normalized
 * vertical position, where 1 is the top and 0 the bottom.
 */
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Loop.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "framework/common/ExtensionMethods.h"
#include "tests/framework/SettingsFolder.h"

namespace {

using TamselFramework::Common::ExtensionMethods;

// A 400-tall scroll view over ten 100-tall rows stacked down from the content's top edge.
class ScrollToIndexTest : public testing::Test {
protected:
    void SetUp() override {
        _folder.WriteBuildSetting("DEV");
        _folder.Write("Debug", {{"devLogLevels", {"ERROR"}}});
        auto* view = Engine::GameObject::Create("List");
        auto* viewRect = view->AddComponent<Engine::RectTransform>();
        viewRect->SetSizeDelta({800, 400});
        _scroll = view->AddComponent<Engine::ScrollRect>();
        auto* contentObject = Engine::GameObject::Create("Content", view);
        _content = contentObject->AddComponent<Engine::RectTransform>();
        // Anchors and pivot sit on the top edge, so the content's 1000 units extend downwards from
        // the top of the view.
        _content->SetAnchorMin({0.5f, 1.0f});
        _content->SetAnchorMax({0.5f, 1.0f});
        _content->SetPivot({0.5f, 1.0f});
        _content->SetSizeDelta({800, 1000});
        for (int i = 0; i < 10; ++i) {
            auto* row = Engine::GameObject::Create("Row" + std::to_string(i), contentObject);
            auto* rect = row->AddComponent<Engine::RectTransform>();
            rect->SetAnchorMin({0.5f, 1.0f});
            rect->SetAnchorMax({0.5f, 1.0f});
            rect->SetSizeDelta({800, 100});
            // The anchored position is the row's middle: row 3 lies at -350 and covers 300 to 400
            // below the content's top.
            rect->SetAnchoredPosition({0, -50.0f - 100.0f * float(i)});
        }
        _scroll->SetContent(_content);
        _scroll->SetHorizontal(false);
        // Without inertia no leftover velocity can shift the position between setting it and
        // reading it.
        _scroll->SetInertia(false);
    }

    FrameworkTest::SettingsFolder _folder;
    Engine::Loop _loop;
    // Both pointers refer to components that belong to their game objects; the fixture fills them
    // in SetUp and never deletes them.
    Engine::ScrollRect* _scroll = nullptr;
    Engine::RectTransform* _content = nullptr;
};

TEST_F(ScrollToIndexTest, TheRowIsBroughtIntoViewFromTheTopOrTheBottom) {
    struct Case {
        int index;
        bool reverse;
        float position;
    };
    // 600 to scroll; row i starts 100 i below the content's top.
    const Case cases[] = {{0, false, 1.0f},
                          {3, false, 0.5f},
                          {3, true, 0.5f},
                          {1, true, 1.0f / 6.0f},
                          {9, false, 0.0f}};
    for (const auto& c : cases) {
        // The cases share one view, so each starts where the last one ended and the result must
        // not depend on that. Row 3 gives 1 - 300 / 600 = 0.5; row 9 would need 900 of the 600
        // available and stops at 0.
        ExtensionMethods::ScrollToIndex(*_scroll, c.index, c.reverse);
        EXPECT_NEAR(_scroll->VerticalNormalizedPosition(), c.position, 1e-4f)
            << c.index << " " << c.reverse;
    }
}

TEST_F(ScrollToIndexTest, ABadIndexLogsAndLeavesTheViewAlone) {
    // Starts half way, so a wrong jump to either end would show.
    ExtensionMethods::ScrollToIndex(*_scroll, 3, false);
    // These are the nearest indexes outside the valid 0 to 9.
    for (int index : {-1, 10}) {
        // A fresh capture per index makes each bad index produce its own error.
        Engine::Log::Capture log;
        ExtensionMethods::ScrollToIndex(*_scroll, index, false);
        EXPECT_TRUE(log.Contains("Invalid index", Engine::LogLevel::Error)) << index;
        EXPECT_NEAR(_scroll->VerticalNormalizedPosition(), 0.5f, 1e-4f);
    }
}

}  // namespace
