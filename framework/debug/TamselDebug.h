// The framework's log facade: a message reaches the engine log only when the build's deploy
// level lets its level pass (see DebugAsset). The *_Editor variants write nothing in any build.
#pragma once
#include <string_view>

namespace TamselFramework::Debug {

class TamselDebug {
public:
    /// An information entry, if LOG passes at this deploy level.
    static void Log(std::string_view message);
    /// A warning entry, if WARNING passes.
    static void LogWarning(std::string_view message);
    /// An error entry, if ERROR passes.
    static void LogError(std::string_view message);

    static void Log_Editor(std::string_view) {}
    static void LogWarning_Editor(std::string_view) {}
    static void LogError_Editor(std::string_view) {}
};

}  // namespace TamselFramework::Debug
