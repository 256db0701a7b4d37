// A unit's list of battle events run when it dies (a popup shown by a boss, say). Set up with
// its owner at every spawn, subscribing once however often the unit re-spawns.
#pragma once
#include <memory>
#include <vector>

#include "battle/event/InGameEvent.h"
#include "engine/Component.h"
#include "engine/Connection.h"
#include "engine/Ref.h"

namespace Quillmoor::Character {

class CharacterBase;
struct UnitTemplates;

class CharacterActionEvent final : public Engine::Component {
public:
    /// Keeps the owner and listens to its OnDieActionHandler (an earlier subscription ends).
    void Setup(CharacterBase* owner);
    /// Execute(no data) on each event, in list order.
    void InvokeDieEvent(CharacterBase* character);

private:
    friend struct UnitTemplates;

    Engine::Ref<CharacterBase> _owner;
    std::vector<std::unique_ptr<InGame::InGameEvent>> _onDeadEventList;
    Engine::Connection _dieConnection;
};

}  // namespace Quillmoor::Character
