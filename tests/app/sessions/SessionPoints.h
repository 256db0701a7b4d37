// The new player's session points, measured in the real game: the game is booted in this
// process as the executable boots it, for a new player, so its first scene is the tutorial
// battle; the points are read from the screen's own controls once the battle is set up, and
// each control point is checked to be what a touch there reaches. A session script built from
// them follows the battle's layout wherever its templates put the controls.
//
//   auto points = AppTest::MeasureNewPlayerPoints();
//   ASSERT_TRUE(points) << points.Error();
//   script.Drag(points->battle.slot0, points->battle.field, 0.6);
//
// All points are virtual-screen pixels from the bottom-left corner, as `--script` takes them.
// The game boots once per process: the first call measures, later ones get its result, and a
// process whose game was booted before by something else gets the boot's error.
#pragma once
#include <algorithm>
#include <cstdint>
#include <vector>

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

struct NewPlayerPoints {
    BattlePoints battle;
    /// Where the lesson's card (TutorialFocusKeys::TUTORIAL_CARD_ID) stands in the deck page's
    /// list of owned cards once the lobby lesson's draw is granted to the new player's cards.
    int lessonCardPosition = -1;
    /// The deck page's owned cards in its order once that draw is granted.
    struct OwnedCard {
        std::int32_t id = 0;
        int level = 0;
        int piece = 0;
    };
    std::vector<OwnedCard> ownedAfterLesson;

    /// Where card `id` stands in ownedAfterLesson; -1 when it is not owned.
    int OwnedPosition(std::int32_t id) const {
        const auto found = std::find_if(ownedAfterLesson.begin(), ownedAfterLesson.end(),
                                        [id](const OwnedCard& card) { return card.id == id; });
        return found == ownedAfterLesson.end() ? -1
                                               : static_cast<int>(found - ownedAfterLesson.begin());
    }
};

/// Boots the game in this process (a fresh player folder), measures, and shuts the game down;
/// the first call's result for every later one.
Engine::Result<NewPlayerPoints> MeasureNewPlayerPoints();

}  // namespace AppTest
