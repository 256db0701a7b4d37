/*
 * Forwards messages and debug drawings to the engine only while one process-wide flag is on;
 * otherwise each call returns without effect. Errors are gated as well, so a caller cannot count
 * on LogError being seen.
 */
#include "core/system/Debug.h"

#include <atomic>

#include "engine/Log.h"
#include "engine/physics/DebugDraw.h"

namespace Quillmoor {
namespace {

// Atomic so that threads can read it while another sets it. Relaxed order suffices because no
// other data is published through the flag.
std::atomic<bool> g_enabled{false};

}  // namespace

void Debug::Log(std::string_view message) {
    if (g_enabled.load(std::memory_order_relaxed))
        Engine::Log::Info(message);
}

// The colour is dropped here; the text takes the plain path.
void Debug::Log(std::string_view message, const Engine::Color&) {
    Log(message);
}

void Debug::DrawLine(Engine::Vector3 start, Engine::Vector3 end, const Engine::Color& color,
                     float duration) {
    if (!g_enabled.load(std::memory_order_relaxed))
        return;
    // Only x and y are passed on, so lines differing just in z coincide.
    Engine::DebugDraw::Line({start.x, start.y}, {end.x, end.y}, color, duration);
}

void Debug::DrawCircle(Engine::Vector2 centre, float radius, int segments,
                       const Engine::Color& color, float duration) {
    if (!g_enabled.load(std::memory_order_relaxed))
        return;
    Engine::DebugDraw::Circle(centre, radius, segments, color, duration);
}

void Debug::LogWarning(std::string_view message) {
    if (g_enabled.load(std::memory_order_relaxed))
        Engine::Log::Warning(message);
}

void Debug::LogError(std::string_view message) {
    if (g_enabled.load(std::memory_order_relaxed))
        Engine::Log::Error(message);
}

void Debug::SetEnabled(bool enabled) {
    g_enabled.store(enabled, std::memory_order_relaxed);
}

bool Debug::IsEnabled() {
    return g_enabled.load(std::memory_order_relaxed);
}

}  // namespace Quillmoor
