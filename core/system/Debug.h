// The game's logging facade. Game code logs its ordinary messages here; as shipped the facade
// is off and they go nowhere. Turned on (debug runs, tests) they reach the engine log.
// Faults that must never pass unseen (a throwing update handler, say) bypass it and go to
// Engine::Log directly.
#pragma once
#include <string_view>

#include "engine/Vector2.h"
#include "engine/Vector3.h"
#include "engine/ui/Color.h"

namespace Quillmoor {

class Debug {
public:
    static void Log(std::string_view message);
    /// The colour only tints the message where a console shows colours.
    static void Log(std::string_view message, const Engine::Color& color);
    static void LogWarning(std::string_view message);
    static void LogError(std::string_view message);

    /// A world-space line shown for `duration` seconds (0: this frame); the plane part only.
    static void DrawLine(Engine::Vector3 start, Engine::Vector3 end, const Engine::Color& color,
                         float duration);
    /// A circle of `segments` chords around `centre` (radius in world units).
    static void DrawCircle(Engine::Vector2 centre, float radius, int segments,
                           const Engine::Color& color, float duration);

    /// Off by default. When on, Log goes to the engine log at Info, LogWarning at Warning and
    /// LogError at Error, and the drawings to the engine's debug lines.
    static void SetEnabled(bool enabled);
    static bool IsEnabled();
};

}  // namespace Quillmoor
