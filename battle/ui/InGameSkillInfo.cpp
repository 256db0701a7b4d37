#include "battle/ui/InGameSkillInfo.h"

namespace Quillmoor::InGame {

void InGameSkillInfo::SetData(int) {}

void InGameSkillInfo::Show() {}

void InGameSkillInfo::Hide() {}

}  // namespace Quillmoor::InGame
