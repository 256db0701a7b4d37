/*
 * Loads named JSON documents through one process-wide loader function that can be swapped at run
 * time. UseFolder builds a loader on top of ReadJsonFile and passes it to SetLoader; Load fetches
 * the loader installed at that moment and prefixes any error with the resource name. A loader has
 * to be installed before the first Load, or that call fails.
 */
#include "framework/common/FrameworkResources.h"

#include <fstream>
#include <mutex>
#include <sstream>

namespace TamselFramework::Common {
namespace {

struct LoaderState {
    std::mutex mutex;
    FrameworkResources::Loader loader;
};

LoaderState& State() {
    static LoaderState state;
    return state;
}

}  // namespace

void FrameworkResources::SetLoader(Loader loader) {
    std::lock_guard lock(State().mutex);
    State().loader = std::move(loader);
}

void FrameworkResources::UseFolder(std::filesystem::path folder) {
    SetLoader([folder = std::move(folder)](std::string_view name) {
        return ReadJsonFile(folder / (std::string(name) + ".json"));
    });
}

Engine::Result<nlohmann::json> FrameworkResources::Load(std::string_view name) {
    Loader loader;
    {
        // Copied under the lock but called after its release: a loader that itself called Load or
        // SetLoader would otherwise deadlock on this non-recursive mutex.
        std::lock_guard lock(State().mutex);
        loader = State().loader;
    }
    if (!loader) {
        return Engine::Result<nlohmann::json>::Fail("resource \"" + std::string(name) +
                                                     "\" cannot be loaded: no resource folder is set");
    }
    auto result = loader(name);
    if (!result) {
        return Engine::Result<nlohmann::json>::Fail("resource \"" + std::string(name) + "\": " + result.Error());
    }
    return result;
}

Engine::Result<nlohmann::json> FrameworkResources::ReadJsonFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return Engine::Result<nlohmann::json>::Fail("cannot open " + file.string());
    std::stringstream text;
    text << in.rdbuf();
    // With exceptions turned off, bad text gives a discarded value; an empty file ends up there
    // too.
    auto json = nlohmann::json::parse(text.str(), nullptr, false);
    if (json.is_discarded()) return Engine::Result<nlohmann::json>::Fail(file.string() + " is not valid JSON");
    return json;
}

}  // namespace TamselFramework::Common
