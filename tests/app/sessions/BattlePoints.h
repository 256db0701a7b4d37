// The battle's tap points, measured on the real battle screen: the game is booted in this
// process as the executable boots it, for a new player, so its first scene is the tutorial
// battle; the points are read from the screen's own controls once the battle is set up, and
// each control point is checked to be what a touch there reaches. A session script built from
// them follows the battle's layout wherever its templates put the controls.
//
//   auto points = AppTest::MeasureBattlePoints();
//   ASSERT_TRUE(points) << points.Error();
//   script.Drag(points->slot0, points->field, 0.6);
//
// All points are virtual-screen pixels from the bottom-left corner, as `--script` takes them.
// Call it at most once per process and before anything else boots the game.
#pragma once
#include "engine/Result.h"
#include "engine/Vector2.h"

namespace AppTest {

struct BattlePoints {
    /// The hand's first two card slots.
    Engine::Vector2 slot0, slot1;
    /// The field between the hero and the first wave: a summon lands there.
    Engine::Vector2 field;
    /// The middle of the first wave's enemies as they stand at the battle's set-up.
    Engine::Vector2 enemies;
    /// The battle screen's settings button, the settings popup's give-up button, the end
    /// popup's exit to the lobby.
    Engine::Vector2 settings, giveUp, endExit;
};

/// Boots the game in this process (a fresh player folder), measures, and shuts the game down.
Engine::Result<BattlePoints> MeasureBattlePoints();

}  // namespace AppTest
