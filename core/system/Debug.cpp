#include "core/system/Debug.h"

#include <atomic>

#include "engine/Log.h"

namespace Quillmoor {
namespace {

std::atomic<bool> g_enabled{false};

}  // namespace

void Debug::Log(std::string_view message) {
    if (g_enabled.load(std::memory_order_relaxed))
        Engine::Log::Info(message);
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
