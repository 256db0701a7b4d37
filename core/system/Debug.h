// The game's logging facade. Game code logs its ordinary messages here; as shipped the facade
// is off and they go nowhere. Turned on (debug runs, tests) they reach the engine log.
// Faults that must never pass unseen (a throwing update handler, say) bypass it and go to
// Engine::Log directly.
#pragma once
#include <string_view>

namespace Quillmoor {

class Debug {
public:
    static void Log(std::string_view message);
    static void LogWarning(std::string_view message);
    static void LogError(std::string_view message);

    /// Off by default. When on, Log goes to the engine log at Info, LogWarning at Warning and
    /// LogError at Error.
    static void SetEnabled(bool enabled);
    static bool IsEnabled();
};

}  // namespace Quillmoor
