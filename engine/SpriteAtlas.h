// A named set of sprites loaded and released together, looked up by sprite name.
//
//   auto atlas = std::make_shared<Engine::SpriteAtlas>("UI");
//   atlas->Add({.name = "UI_Icon_01"});
//   std::shared_ptr<const Engine::Sprite> icon = atlas->GetSprite("UI_Icon_01");
#pragma once
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Sprite.h"

namespace Engine {

class SpriteAtlas {
public:
    explicit SpriteAtlas(std::string name) : _name(std::move(name)) {}

    const std::string& name() const { return _name; }

    /// Adds a sprite; a second sprite of the same name replaces the first.
    void Add(Sprite sprite);

    /// The sprite of that name, or null (unless the atlas stands in for missing art).
    std::shared_ptr<const Sprite> GetSprite(std::string_view spriteName) const;

    /// An atlas whose art is not there: every name is answered with an art-less sprite of
    /// that name (made once and kept), which a presenter draws as a labelled box.
    void SetStandsInForMissingArt(bool standsIn) { _standsIn = standsIn; }
    bool StandsInForMissingArt() const { return _standsIn; }

    int spriteCount() const { return static_cast<int>(_sprites.size()); }
    /// Sprite names in the order they were added.
    std::vector<std::string> SpriteNames() const;

private:
    std::string _name;
    // Mutable: a stand-in atlas adds the sprites it is asked for.
    mutable std::vector<std::shared_ptr<const Sprite>> _sprites;
    mutable std::map<std::string, std::size_t, std::less<>> _byName;
    bool _standsIn = false;
};

}  // namespace Engine
