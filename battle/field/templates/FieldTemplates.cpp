/*
 * Registers the templates that waves are built from: one for the wave object with its enemy field,
 * and one tile map for each JSON file in the fields folder. Register reads and checks the files up
 * front, then hands the asset system builder functions that run later, when a template is
 * instantiated. A map's builder draws a coloured floor with blocked boxes on it and marks both for
 * navigation.
 */
#include "battle/field/templates/FieldTemplates.h"

#include <algorithm>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include "battle/BattleLayer.h"
#include "battle/field/FieldMapData.h"
#include "battle/field/InGameField.h"
#include "battle/field/InGameWave.h"
#include "engine/Sprite.h"
#include "engine/nav/NavMeshModifier2D.h"
#include "engine/ui/SpriteRenderer.h"

namespace Quillmoor::InGame {

namespace {

constexpr int FIELD_LAYER = static_cast<int>(BattleLayer::Field);
// Drawn under the units.
constexpr int FLOOR_SORTING_ORDER = -100;
// Higher than the floor's -100, so blocked cells show on top of it, and still below the units.
constexpr int ROCK_SORTING_ORDER = -90;

// Until art exists, the floor's colour tells the regions apart and blocked cells stand out.
struct RegionLook {
    // Looked for anywhere in the map's key, with case respected.
    const char* name;
    Engine::Color floor;
    Engine::Color blocked;
};

constexpr RegionLook REGIONS[] = {
    {"Moor", {0.34f, 0.42f, 0.26f, 1.0f}, {0.52f, 0.50f, 0.46f, 1.0f}},
    {"Fen", {0.26f, 0.37f, 0.34f, 1.0f}, {0.20f, 0.30f, 0.45f, 1.0f}},
    {"Barrow", {0.37f, 0.34f, 0.30f, 1.0f}, {0.55f, 0.55f, 0.58f, 1.0f}},
};
constexpr RegionLook OTHER_REGION{"", {0.32f, 0.36f, 0.32f, 1.0f}, {0.50f, 0.50f, 0.50f, 1.0f}};

// The first region in table order whose name occurs in the key wins, so a key such as "Fen_02"
// gets the Fen colours. A key that matches none gets the neutral look.
const RegionLook& LookOf(const std::string& key) {
    for (const RegionLook& region : REGIONS) {
        if (key.find(region.name) != std::string::npos)
            return region;
    }
    return OTHER_REGION;
}

// `size` is in world units while a sprite is measured in pixels: at 100 pixels per unit, a box 2
// wide becomes 200 pixels.
std::shared_ptr<Engine::Sprite> LabelledSprite(std::string name, Engine::Vector2 size) {
    auto sprite = std::make_shared<Engine::Sprite>();
    sprite->name = std::move(name);
    sprite->width = size.x * sprite->pixelsPerUnit;
    sprite->height = size.y * sprite->pixelsPerUnit;
    return sprite;
}

void BuildTileMap(Engine::GameObject& root, const std::string& key, const FieldMapData& map) {
    const RegionLook& look = LookOf(key);
    root.SetLayer(FIELD_LAYER);
    auto* floor = root.AddComponent<Engine::SpriteRenderer>();
    floor->SetSprite(LabelledSprite(key, map.size));
    floor->SetColor(look.floor);
    floor->SetSortingOrder(FLOOR_SORTING_ORDER);
    // The whole map is marked walkable, and the boxes below then mark their own areas as not
    // walkable.
    root.AddComponent<Engine::NavMeshModifier2D>(Engine::NavArea::Walkable, map.size);
    int index = 0;
    for (const FieldMapData::BlockedBox& box : map.BlockedBoxes()) {
        auto* blocked = Engine::GameObject::Create("Blocked_" + std::to_string(index++), &root);
        blocked->SetLayer(FIELD_LAYER);
        // Box centres are relative to the map's root, so the boxes follow the map wherever its
        // wave is placed.
        blocked->transform()->SetLocalPosition({box.center.x, box.center.y, 0.0f});
        blocked->AddComponent<Engine::NavMeshModifier2D>(Engine::NavArea::NotWalkable, box.size);
        auto* rock = blocked->AddComponent<Engine::SpriteRenderer>();
        rock->SetSprite(LabelledSprite("Rock", box.size));
        rock->SetColor(look.blocked);
        rock->SetSortingOrder(ROCK_SORTING_ORDER);
    }
}

}  // namespace

// Fails with a message when the folder is missing or unreadable, a map doesn't load or a template
// is refused. An existing folder without JSON files is no error: only the wave template is
// registered.
Engine::Result<void> FieldTemplates::Register(Engine::Assets& assets,
                                              const std::filesystem::path& fieldsFolder) {
    std::error_code error;
    if (!std::filesystem::is_directory(fieldsFolder, error))
        return Engine::Result<void>::Fail("the fields folder " + fieldsFolder.string() +
                                          " is missing");
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(fieldsFolder, error)) {
        if (entry.is_regular_file() && entry.path().extension() == ".json")
            files.push_back(entry.path());
    }
    // Tested after the loop because an iterator that fails to open equals the end iterator, so the
    // loop is just skipped.
    if (error)
        return Engine::Result<void>::Fail("the fields folder " + fieldsFolder.string() +
                                          " cannot be read: " + error.message());
    // Directory order is unspecified; sorting fixes the order of registration and which bad file
    // is reported first.
    std::sort(files.begin(), files.end());

    // Every file is read before anything is registered, so a bad one registers nothing.
    std::vector<std::pair<std::string, FieldMapData>> maps;
    for (const auto& file : files) {
        auto map = FieldMapData::Load(file);
        if (!map)
            return Engine::Result<void>::Fail(map.Error());
        // The file name without its extension becomes the template key, the one a tile row's
        // TileMap has to name.
        maps.emplace_back(file.stem().string(), std::move(*map));
    }

    auto wave = assets.RegisterTemplate(InGameWave::TEMPLATE_KEY, [](Engine::GameObject& root) {
        auto* made = root.AddComponent<InGameWave>();
        // The field is made along with the wave, so EnemyField is set before the wave's Initialize
        // or SetupCharacters runs.
        made->_enemyField =
            Engine::GameObject::Create("EnemyField", &root)->AddComponent<InGameField>();
    });
    if (!wave)
        return wave;
    for (auto& [key, map] : maps) {
        auto registered = assets.RegisterTemplate(
            key, [key = key, map = std::move(map)](Engine::GameObject& root) {
                BuildTileMap(root, key, map);
            });
        // Stops at the first refusal; templates registered before it are not withdrawn here.
        if (!registered)
            return registered;
    }
    return {};
}

}  // namespace Quillmoor::InGame
