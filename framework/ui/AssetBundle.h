// A bundle of popup templates, as a build ships them beside its built-in resources: the asset
// named "ShopPopup" of the bundle "popups" is the catalogue's template "popups/ShopPopup".
#pragma once
#include <string>
#include <string_view>

#include "engine/Assets.h"

namespace TamselFramework::UI {

class AssetBundle {
public:
    explicit AssetBundle(std::string name) : _name(std::move(name)) {}

    const std::string& Name() const { return _name; }
    /// The catalogue key of the asset named `assetName` in this bundle.
    std::string AssetKey(std::string_view assetName) const {
        return _name + "/" + std::string(assetName);
    }
    /// Whether the bundle holds an asset of that name.
    bool Contains(std::string_view assetName,
                  const Engine::Assets& assets = Engine::Assets::Main()) const {
        return !assetName.empty() && assets.IsValidKey(AssetKey(assetName));
    }

private:
    std::string _name;
};

}  // namespace TamselFramework::UI
