/*
 * Turns a card's level and piece count into finished labels, bar values and flags, then copies
 * them onto a slot's widgets. A slot asks NeedPiece for the price of the next level, passes the
 * answer to Of and calls ShowOn on the view it gets back. Of touches no widget.
 */
#include "lobby/deck/CardGrowthView.h"

#include <climits>

#include "core/data/DataManager.h"
#include "engine/Log.h"
#include "lobby/deck/CardSlotTexts.h"
#include "lobby/deck/DeckServices.h"

namespace Quillmoor::Common {

CardGrowthView CardGrowthView::Of(std::int32_t level, std::int32_t piece, std::int32_t maxLevel,
                                  std::int32_t needPiece) {
    CardGrowthView view;
    view.level = level;
    // INT_MAX is NeedPiece's answer when the next row is missing. The level > 0 test keeps an
    // unowned card out of this branch even when maxLevel is 0.
    view.isMax = level > 0 && (level >= maxLevel || needPiece == INT_MAX);
    if (view.isMax) {
        view.levelText = std::string(CardSlotTexts::LEVEL_MAX);
        view.amountText = std::string(CardSlotTexts::PIECES_MAX);
        // barMax and barValue keep their defaults of 1, which draws the bar full.
        view.showLevelAndBar = true;
        return view;
    }
    view.showArrow = piece >= needPiece;
    view.levelText = Lobby::DeckServices::Format(CardSlotTexts::LEVEL, {std::to_string(level)});
    view.amountText = Lobby::DeckServices::Format(
        CardSlotTexts::PIECES, {std::to_string(piece), std::to_string(needPiece)});
    // With 12 pieces of 20 the label reads "12/20" and the arrow stays off; at 20 pieces it comes
    // on.
    view.barMax = static_cast<float>(needPiece);
    view.barValue = static_cast<float>(piece);
    view.showLevelAndBar = level > 0;
    view.grayScale = level <= 0;
    return view;
}

std::int32_t CardGrowthView::NeedPiece(std::string_view slot, std::int32_t itemId,
                                       std::int32_t curLevel) {
    // Returning before the lookup also spares an unowned card the warning below.
    if (curLevel <= 0)
        return 0;
    System::DataManager* data = Lobby::DeckServices::Data();
    const Tamsel::Zqv::LevelData* next =
        data != nullptr ? data->GetLevelData(itemId, curLevel + 1) : nullptr;
    if (next == nullptr) {
        Engine::Log::Warning("[ " + std::string(slot) + " ] card " + std::to_string(itemId) +
                             " has no level row " + std::to_string(curLevel + 1) +
                             "; it counts as at its last level");
        return INT_MAX;
    }
    return next->piece;
}

void CardGrowthView::ShowOn(Engine::GameObject* jumpingArrow, Engine::Text* levelText,
                            Engine::Text* amountText, Engine::Slider* amountSlider) const {
    if (jumpingArrow != nullptr)
        jumpingArrow->SetActive(showArrow);
    if (levelText != nullptr) {
        // The parameter hides the member of the same name, hence this->.
        levelText->SetText(this->levelText);
        levelText->gameObject()->SetActive(showLevelAndBar);
    }
    if (amountText != nullptr)
        amountText->SetText(this->amountText);
    if (amountSlider != nullptr) {
        amountSlider->SetMaxValue(barMax);
        amountSlider->SetValueWithoutNotify(barValue);
        amountSlider->gameObject()->SetActive(showLevelAndBar);
    }
}

}  // namespace Quillmoor::Common
