// The new player's sessions as scripts: the battle lessons from the boot to the lobby, and the
// lobby's lesson after them to the tutorial's clear. Every tap point comes from a layout header
// or from the measured points (tests/app/sessions/SessionPoints.h).
#pragma once
#include <string>

#include "lobby/deck/templates/DeckLayout.h"
#include "lobby/gacha/templates/GachaResultTemplate.h"
#include "lobby/growth/templates/GrowthTemplates.h"
#include "lobby/shell/templates/LobbyLayout.h"
#include "lobby/shop/templates/ShopTemplates.h"
#include "tests/app/sessions/SessionPoints.h"
#include "tests/app/sessions/SessionScript.h"

namespace AppTest {

/// From the boot through the three battle lessons, out of the battle by giving up, into the
/// lobby, whose first lesson is then open.
inline SessionScript& NewPlayerBattleLessons(SessionScript& script, const BattlePoints& battle) {
    // Boot, the fade into the tutorial battle, its set-up: group 1 opens.
    script.Wait(4.0);
    script.Dialog("group 1").Dialog().Dialog();
    // The battle runs until there is cost: group 2.
    script.Wait(4.0);
    script.Dialog("group 2");
    script.Drag(battle.slot0, battle.field, 0.6, "summon the first card");
    script.Wait(2.5);
    script.Dialog();
    // The cost reaches 2 and its increment moves on: group 3.
    script.Wait(6.0);
    script.Dialog("group 3");
    script.Drag(battle.slot1, battle.enemies, 0.6, "the skill card onto the enemies");
    script.Wait(3.0);
    script.Dialog();
    // Out of the battle into the lobby: group 4 opens there.
    script.Wait(1.0);
    script.Tap(battle.settings, "settings").Tap(battle.giveUp, "give up");
    script.Wait(2.0);
    script.Tap(battle.endExit, "leave the end popup");
    script.Wait(4.0);
    return script;
}

/// The lobby's lesson, from its opening dialog to the last: the shop's ten-draw and its
/// results, the lesson's card on the deck page, its growth popup's equip, the first deck slot.
inline SessionScript& NewPlayerLobbyLesson(SessionScript& script, const NewPlayerPoints& points) {
    using namespace Quillmoor::Lobby;
    script.Dialog("group 4");
    script.Tap(LobbyLayout::MenuButtonTap(LobbyMenuType::Shop), "the shop");
    script.Wait(0.5);
    script.Tap(CHARACTER_X10_TAP, "ten characters");
    // The results come up and reveal one by one; the first touch shows them all, the second
    // closes the popup.
    script.Wait(2.0);
    script.Tap(GACHA_RESULT_SKIP_AND_CLOSE_TAP, "show every result");
    script.Wait(0.5);
    script.Tap(GACHA_RESULT_SKIP_AND_CLOSE_TAP, "close the results");
    script.Wait(0.5);
    script.Tap(LobbyLayout::MenuButtonTap(LobbyMenuType::Skill), "the deck page");
    script.Wait(0.5);
    script.Tap(DeckLayout::OwnedCardTap(points.lessonCardPosition), "the lesson's card");
    script.Wait(1.0);
    script.Tap(GROWTH_EQUIP_TAP, "equip it");
    script.Wait(1.0);
    script.Tap(DeckLayout::DeckSlotTap(0), "into the first deck slot");
    script.Wait(1.0);
    script.Dialog("the lesson's last words");
    script.Wait(2.0);
    return script;
}

}  // namespace AppTest
