/*
 * Passes the two draw group numbers to the slots stored by Setup, which has to run before OnEnter;
 * a slot whose reference yields null is skipped alone.
 */
#include "lobby/shop/LobbyShopPopup.h"

namespace Quillmoor::Lobby {

void LobbyShopPopup::Setup(InAppPackageSlot* characterPackage, InAppPackageSlot* skillPackage) {
    _characterPackage = characterPackage;
    _skillPackage = skillPackage;
}

void LobbyShopPopup::OnEnter(const std::any& data) {
    UIBase::OnEnter(data);
    if (InAppPackageSlot* characters = _characterPackage.Get())
        characters->Initialize(CHARACTER_PACKAGE);
    if (InAppPackageSlot* skills = _skillPackage.Get())
        skills->Initialize(SKILL_PACKAGE);
}

}  // namespace Quillmoor::Lobby
