/*
 * Checks that the Debug facade does nothing while it is off and, once on, passes messages to the
 * engine log and shapes to the debug-draw sink. Both tests observe it through Watch, which sets
 * the shared switch and sink and clears them when its scope ends, so two watches must not be alive
 * together.
 */
#include "core/system/Debug.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/Log.h"
#include "engine/physics/DebugDraw.h"

using Quillmoor::Debug;

namespace {

// Switches the facade on for a scope and collects the debug lines drawn meanwhile.
struct Watch {
    Engine::Log::Capture log;
    std::vector<Engine::DebugLine> lines;
    explicit Watch(bool enabled) {
        Debug::SetEnabled(enabled);
        // The sink holds this object's address, so a Watch must stay where it was built.
        Engine::DebugDraw::SetSink([this](const Engine::DebugLine& l) { lines.push_back(l); });
    }
    // The body runs before the members are destroyed, so the sink is gone before the vector it
    // writes to.
    ~Watch() {
        Engine::DebugDraw::SetSink({});
        Debug::SetEnabled(false);
    }
};

}  // namespace

TEST(Debug, SilentAsShippedAndRoutedToTheEngineWhenOn) {
    const Engine::Color green{0, 1, 0, 1};
    struct Case {
        const char* title;
        std::function<void()> call;
        Engine::LogLevel level;
        const char* text;  // null: a drawing
        std::size_t lines;
    } cases[] = {
        {"log", [] { Debug::Log("plain"); }, Engine::LogLevel::Info, "plain", 0},
        {"log in colour", [&] { Debug::Log("[Manager] DataManager is Ready", green); },
         Engine::LogLevel::Info, "[Manager] DataManager is Ready", 0},
        {"warning", [] { Debug::LogWarning("careful"); }, Engine::LogLevel::Warning, "careful", 0},
        {"error", [] { Debug::LogError("broken"); }, Engine::LogLevel::Error, "broken", 0},
        {"line",
         [&] {
             Debug::DrawLine({0, 0, 5}, {1, 2, 5}, green, 1.0f);
         },
         Engine::LogLevel::Info, nullptr, 1},
        {"circle",
         [&] {
             // A circle is drawn as one line per segment, so 8 segments give 8 lines.
             Debug::DrawCircle({1, 1}, 2.0f, 8, green, 0.5f);
         },
         Engine::LogLevel::Info, nullptr, 8},
    };
    for (const auto& c : cases) {
        {
            // In a block of its own: its destructor switches the facade off and removes the sink,
            // which has to happen before the next Watch is built.
            Watch off(false);
            c.call();
            EXPECT_TRUE(off.log.Entries().empty()) << c.title;
            EXPECT_TRUE(off.lines.empty()) << c.title;
        }
        Watch on(true);
        c.call();
        if (c.text != nullptr) {
            ASSERT_EQ(on.log.Entries().size(), 1u) << c.title;
            EXPECT_EQ(on.log.Entries()[0].level, c.level) << c.title;
            EXPECT_EQ(on.log.Entries()[0].message, c.text) << c.title;
        }
        EXPECT_EQ(on.lines.size(), c.lines) << c.title;
    }
}

TEST(Debug, DrawingsKeepThePlanePartColourAndDuration) {
    Watch on(true);
    // The ends have different z values, but the checks compare x and y alone. The colour parts
    // differ, so swapped channels would show.
    Debug::DrawLine({1, 2, 9}, {3, 4, -9}, {0.5f, 0.25f, 1, 0.75f}, 2.0f);
    ASSERT_EQ(on.lines.size(), 1u);
    const Engine::DebugLine& line = on.lines[0];
    EXPECT_FLOAT_EQ(line.from.x, 1);
    EXPECT_FLOAT_EQ(line.from.y, 2);
    EXPECT_FLOAT_EQ(line.to.x, 3);
    EXPECT_FLOAT_EQ(line.to.y, 4);
    EXPECT_FLOAT_EQ(line.color.g, 0.25f);
    EXPECT_FLOAT_EQ(line.color.a, 0.75f);
    EXPECT_FLOAT_EQ(line.duration, 2.0f);
}
