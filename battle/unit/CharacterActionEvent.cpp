#include "battle/unit/CharacterActionEvent.h"

#include "battle/unit/CharacterBase.h"

namespace Quillmoor::Character {

void CharacterActionEvent::Setup(CharacterBase* owner) {
    _owner = owner;
    // Assigning ends the earlier subscription, so a unit spawned again listens once.
    _dieConnection = Engine::Connection();
    if (owner != nullptr) {
        _dieConnection = owner->OnDieActionHandler.Connect(
            [this](CharacterBase* character) { InvokeDieEvent(character); });
    }
}

void CharacterActionEvent::InvokeDieEvent(CharacterBase*) {
    for (const auto& event : _onDeadEventList) {
        if (event != nullptr)
            event->Execute({});
    }
}

}  // namespace Quillmoor::Character
