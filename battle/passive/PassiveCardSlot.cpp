#include "battle/passive/PassiveCardSlot.h"

#include "core/data/GetData.h"

namespace Quillmoor::InGame {

void PassiveCardSlot::Initialize(int, std::function<void(PassiveCardSlot*)>) {}

void PassiveCardSlot::PlayClip(std::string_view) {}

const Tamsel::Zqv::PassiveCardData& PassiveCardSlot::Data() const {
    return _data != nullptr
               ? *_data
               : Tamsel::DataControl::GetData<Tamsel::Zqv::PassiveCardData>::DefaultRow();
}

void PassiveCardSlot::Awake() {}

void PassiveCardSlot::OnDestroy() {}

void PassiveCardSlot::OnClick() {}

}  // namespace Quillmoor::InGame
