// Debug lines in world space: collider outlines, navigation paths and the game's own debug
// circles all end here as line segments. Headless runs install no sink, so every call is a
// no-op and costs one branch; a windowed presenter (or a test) installs a sink to see them.
//
//   DebugDraw::SetSink([&](const DebugLine& line) { lines.push_back(line); });
//   DebugDraw::Circle({0, 0}, 1.5f, 30, {1, 0, 1, 1}, 3.0f);
#pragma once
#include <functional>
#include <vector>

#include "engine/Vector2.h"
#include "engine/ui/Color.h"

namespace Engine {

/// One segment to show for `duration` seconds of unscaled time (0: this frame only).
struct DebugLine {
    Vector2 from;
    Vector2 to;
    Color color;
    float duration = 0.0f;
};

class DebugDraw {
public:
    using Sink = std::function<void(const DebugLine&)>;

    /// Installs the receiver of every line; an empty function turns drawing off.
    static void SetSink(Sink sink);
    static bool Enabled();

    static void Line(Vector2 from, Vector2 to, Color color, float duration = 0.0f);
    /// A circle as `segments` chords (at least 3).
    static void Circle(Vector2 center, float radius, int segments, Color color,
                       float duration = 0.0f);
    /// A closed outline through the points.
    static void Polygon(const std::vector<Vector2>& points, Color color, float duration = 0.0f);
    /// An open line through the points (a path).
    static void Polyline(const std::vector<Vector2>& points, Color color, float duration = 0.0f);
};

}  // namespace Engine
