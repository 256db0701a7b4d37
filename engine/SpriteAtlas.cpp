/*
 * Keeps sprites in a vector for their order and maps each name to its index there. Indices must
 * stay valid, so entries are replaced or appended, not removed.
 */
#include "engine/SpriteAtlas.h"

namespace Engine {

void SpriteAtlas::Add(Sprite sprite) {
    auto shared = std::make_shared<const Sprite>(std::move(sprite));
    auto it = _byName.find(shared->name);
    if (it != _byName.end()) {
        // The new sprite takes over the old index; holders of the earlier pointer keep the old
        // sprite.
        _sprites[it->second] = std::move(shared);
        return;
    }
    // Must precede the push: the current size is the new index, and the move empties shared.
    _byName.emplace(shared->name, _sprites.size());
    _sprites.push_back(std::move(shared));
}

std::shared_ptr<const Sprite> SpriteAtlas::GetSprite(std::string_view spriteName) const {
    auto it = _byName.find(spriteName);
    if (it != _byName.end())
        return _sprites[it->second];
    if (!_standsIn || spriteName.empty())
        return nullptr;
    auto made = std::make_shared<const Sprite>(Sprite{.name = std::string(spriteName)});
    _byName.emplace(made->name, _sprites.size());
    _sprites.push_back(made);
    return made;
}

std::vector<std::string> SpriteAtlas::SpriteNames() const {
    std::vector<std::string> names;
    names.reserve(_sprites.size());
    for (auto& sprite : _sprites)
        names.push_back(sprite->name);
    return names;
}

}  // namespace Engine
