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

    /// The sprite of that name, or null.
    std::shared_ptr<const Sprite> GetSprite(std::string_view spriteName) const;

    int spriteCount() const { return static_cast<int>(_sprites.size()); }
    /// Sprite names in the order they were added.
    std::vector<std::string> SpriteNames() const;

private:
    std::string _name;
    std::vector<std::shared_ptr<const Sprite>> _sprites;
    std::map<std::string, std::size_t, std::less<>> _byName;
};

}  // namespace Engine
