// What a card slot of the lists shows for a card's growth, worked out once for both kinds of
// slot: the level and pieces labels, the pieces bar, the upgrade arrow and the grey scale.
//
// A card at its maximum level shows "Max" twice, a full bar and no arrow. Otherwise the arrow
// shows once the pieces reach what the next level asks, the labels and bar only for an owned
// card, and a card not owned (which needs 0 pieces) shows the arrow alone, grey. A card whose
// next level has no row (a gap in the table, or a saved level above the last row) counts as at
// its maximum.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/GameObject.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace Quillmoor::Common {

struct CardGrowthView {
    std::int32_t level = 0;
    bool isMax = false;
    bool showArrow = false;
    /// The level label and the pieces bar (with its label) are shown.
    bool showLevelAndBar = false;
    bool grayScale = false;
    std::string levelText;
    std::string amountText;
    float barMax = 1.0f;
    float barValue = 1.0f;

    /// `maxLevel` is the card's last level row; `needPiece` what its next level asks
    /// (GetNeedPiece).
    static CardGrowthView Of(std::int32_t level, std::int32_t piece, std::int32_t maxLevel,
                             std::int32_t needPiece);

    /// Pieces from `curLevel` to the next level: 0 for a card not owned, the `piece` of the
    /// row of level curLevel + 1, or INT_MAX (logged with `slot`'s name) without that row.
    static std::int32_t NeedPiece(std::string_view slot, std::int32_t itemId,
                                  std::int32_t curLevel);

    /// Puts the view on a slot's parts; any of them may be missing.
    void ShowOn(Engine::GameObject* jumpingArrow, Engine::Text* levelText, Engine::Text* amountText,
                Engine::Slider* amountSlider) const;
};

}  // namespace Quillmoor::Common
