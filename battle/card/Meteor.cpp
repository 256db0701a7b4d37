#include "battle/card/Meteor.h"

namespace Quillmoor::InGame {

void Meteor::Initialize(Engine::Vector2, HitAction) {}

void Meteor::Explorer() {}

}  // namespace Quillmoor::InGame
