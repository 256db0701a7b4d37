#include "framework/debug/TamselDebug.h"

#include "engine/Log.h"
#include "framework/debug/DebugAsset.h"

namespace TamselFramework::Debug {

void TamselDebug::Log(std::string_view message) {
    if (DebugAsset::IsValidLogLevel(DebugAsset::ELogLevel::LOG))
        Engine::Log::Info(message);
}

void TamselDebug::LogWarning(std::string_view message) {
    if (DebugAsset::IsValidLogLevel(DebugAsset::ELogLevel::WARNING))
        Engine::Log::Warning(message);
}

void TamselDebug::LogError(std::string_view message) {
    if (DebugAsset::IsValidLogLevel(DebugAsset::ELogLevel::ERROR))
        Engine::Log::Error(message);
}

}  // namespace TamselFramework::Debug
