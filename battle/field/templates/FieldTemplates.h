// The templates of the stage's field: "InGameWave" (a wave with its InGameField child) and one
// tile-map template per file of the fields folder, keyed by the file's stem ("TileMap_Moor_01"):
// a labelled floor sprite of the map's size, its walkable box and its blocked boxes as
// navigation modifiers on the Field layer.
#pragma once
#include <filesystem>

#include "engine/Assets.h"
#include "engine/Result.h"

namespace Quillmoor::InGame {

struct FieldTemplates {
    /// `fieldsFolder` is data/fields; a file that does not read or validate is the error.
    static Engine::Result<void> Register(Engine::Assets& assets,
                                         const std::filesystem::path& fieldsFolder);
};

}  // namespace Quillmoor::InGame
