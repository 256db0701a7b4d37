// Where the framework's settings assets come from. Each asset is a JSON document loaded by its
// fixed resource name ("BuildSetting", "Debug", "AdsUnitId", ...). The composition root points
// this at the settings folder once at start-up; tests point it at a temporary folder.
//
//   FrameworkResources::UseFolder(dataDir / "settings");
//   auto json = FrameworkResources::Load("BuildSetting");   // reads BuildSetting.json
#pragma once
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/Result.h"

namespace TamselFramework::Common {

class FrameworkResources {
public:
    using Loader = std::function<Engine::Result<nlohmann::json>(std::string_view name)>;

    /// Installs the function that loads a resource by name; an empty loader fails every load.
    static void SetLoader(Loader loader);

    /// Loads resources from "<folder>/<name>.json".
    static void UseFolder(std::filesystem::path folder);

    /// The resource's JSON document, or an error naming the resource and the reason.
    static Engine::Result<nlohmann::json> Load(std::string_view name);

    /// Reads one JSON file; the error names the file.
    static Engine::Result<nlohmann::json> ReadJsonFile(const std::filesystem::path& file);
};

}  // namespace TamselFramework::Common
