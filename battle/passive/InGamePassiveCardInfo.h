// The bar of chosen passive cards on the bottom HUD: one slot per card group, showing the
// latest card chosen in it.
#pragma once
#include <map>

#include "engine/Component.h"
#include "engine/Connection.h"
#include "engine/Ref.h"
#include "engine/Transform.h"

namespace Quillmoor::InGame {

class InGameDefaultSlot;
struct PassiveCardTemplates;

class InGamePassiveCardInfo final : public Engine::Component {
public:
    /// Empty bar, following OnAddPassiveCard.
    void Initialize();
    /// The group's slot set up again, or a new "Slot_Default" slot for a new group.
    void OnAddPassiveCard(int id);
    /// Slots released, bar emptied, no longer following.
    void Clear();

private:
    friend struct PassiveCardTemplates;

    Engine::Ref<Engine::Transform> _slotParent;
    std::map<int, Engine::Ref<InGameDefaultSlot>> _infoSlots;
    Engine::Connection _addConnection;
};

}  // namespace Quillmoor::InGame
