#include "battle/passive/InGamePassiveCardManager.h"

namespace Quillmoor::InGame {

std::vector<int> InGamePassiveCardManager::GetCanSelectedPassiveCards() const {
    return {};
}

void InGamePassiveCardManager::AddPassiveCard(int) {}

void InGamePassiveCardManager::Clear() {}

std::map<int, int> InGamePassiveCardManager::GetPassiveCardIdsToPrint() const {
    return {};
}

int InGamePassiveCardManager::GetBestCardInGroup(int) const {
    return 0;
}

}  // namespace Quillmoor::InGame
