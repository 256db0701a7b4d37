// The headless field format: what a tile map gives the navigation mesh. One file per TileMap
// key of the tile table, data/fields/<key>.json, read when the templates are registered:
//
//   { "size": { "x": 7.0, "y": 13.0 },       // world units, centred on the wave
//     "cellSize": { "x": 1.0, "y": 1.0 },
//     "cells": [ ".......", "..##...", ... ] } // rows top to bottom: '.' walkable, '#' blocked
//
// The whole rectangle is walkable (one NavMeshModifier2D box); each run of '#' in a row becomes
// one not-walkable box, so agents walk around it. `cells` may be empty (an open field); when
// given, it has size.y / cellSize.y rows of size.x / cellSize.x characters.
#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "engine/Result.h"
#include "engine/Settings.h"
#include "engine/Vector2.h"

namespace Quillmoor::InGame {

struct FieldMapData {
    /// One not-walkable box: centre and full size in the map's space (world units).
    struct BlockedBox {
        Engine::Vector2 center;
        Engine::Vector2 size;
    };

    Engine::Vector2 size;
    Engine::Vector2 cellSize{1.0f, 1.0f};
    std::vector<std::string> cells;

    void Read(Engine::SettingsReader& reader);
    /// Sizes above 0 and a grid that matches them; the error names the first problem.
    Engine::Result<void> Validate() const;
    /// The blocked runs of every row as boxes, rows top to bottom, runs left to right.
    std::vector<BlockedBox> BlockedBoxes() const;

    /// Reads and validates one file; the error names the file.
    static Engine::Result<FieldMapData> Load(const std::filesystem::path& file);
};

}  // namespace Quillmoor::InGame
