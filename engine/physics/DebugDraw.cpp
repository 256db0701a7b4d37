/*
 * Breaks circles, polygons and paths into single segments and hands them to one process-wide sink.
 * The shapes all go through Line; they test for a sink first to skip the point maths when nobody
 * is listening.
 */
#include "engine/physics/DebugDraw.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

DebugDraw::Sink& CurrentSink() {
    static DebugDraw::Sink sink;
    return sink;
}

}  // namespace

void DebugDraw::SetSink(Sink sink) {
    CurrentSink() = std::move(sink);
}

bool DebugDraw::Enabled() {
    return static_cast<bool>(CurrentSink());
}

void DebugDraw::Line(Vector2 from, Vector2 to, Color color, float duration) {
    if (const Sink& sink = CurrentSink())
        sink(DebugLine{from, to, color, duration});
}

void DebugDraw::Circle(Vector2 center, float radius, int segments, Color color, float duration) {
    if (!Enabled())
        return;
    const int n = std::max(segments, 3);
    constexpr float TWO_PI = 6.28318531f;
    Vector2 prev = center + Vector2(radius, 0.0f);
    // Four segments of radius 1 visit (1, 0), (0, 1), (-1, 0), (0, -1) and return to the start, up
    // to float rounding.
    for (int i = 1; i <= n; ++i) {
        const float a = TWO_PI * static_cast<float>(i) / static_cast<float>(n);
        const Vector2 next = center + Vector2(radius * std::cos(a), radius * std::sin(a));
        Line(prev, next, color, duration);
        prev = next;
    }
}

void DebugDraw::Polygon(const std::vector<Vector2>& points, Color color, float duration) {
    if (!Enabled() || points.size() < 2)
        return;
    // The modulo joins the last point back to the first.
    for (size_t i = 0; i < points.size(); ++i)
        Line(points[i], points[(i + 1) % points.size()], color, duration);
}

void DebugDraw::Polyline(const std::vector<Vector2>& points, Color color, float duration) {
    if (!Enabled())
        return;
    // Starting at 1 means that an empty list or a single point draws nothing.
    for (size_t i = 1; i < points.size(); ++i)
        Line(points[i - 1], points[i], color, duration);
}

}  // namespace Engine
