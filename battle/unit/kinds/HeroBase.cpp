/*
 * Adds the hero's HUD and its centre-line walk to the fighting unit. Set-up finds the HUD through
 * the battle screen, and a hit then pushes the new HP to it; without a screen the HUD reference
 * stays empty and the refresh does nothing.
 */
#include "battle/unit/kinds/HeroBase.h"

#include "battle/stage/InGameStarter.h"
#include "battle/ui/HeroInfo.h"
#include "battle/unit/CharacterInGameStat.h"

namespace Quillmoor::Character {

namespace {

void RefreshHP(InGame::HeroInfo* info, BattleCharacter& hero) {
    if (info == nullptr)
        return;
    const CharacterInGameStat* stat = hero.InGameStat();
    info->RefreshHP(stat != nullptr ? stat->HPMax() : 0.0f, hero.HPCur());
}

}  // namespace

HeroBase::HeroBase() = default;

Engine::Vector3 HeroBase::DamageCreatePos() const {
    return transform()->Position() + Engine::Vector3{0.0f, 1.0f, 0.0f};
}

void HeroBase::Initialize(int id, CharacterTeam team) {
    BattleCharacter::Initialize(id, team);
    InGame::InGameStarter* screen = InGame::InGameStarter::Instance();
    _heroInfo = screen != nullptr ? screen->HeroInfo() : nullptr;
    RefreshHP(_heroInfo.Get(), *this);
}

void HeroBase::MoveActionCallback(Engine::Vector3 position) {
    // A target at (3, 5, 0) becomes (0, 5, 0): only its height counts.
    BattleCharacter::MoveActionCallback({0.0f, position.y, 0.0f});
}

void HeroBase::Hit(IAttacker* attacker, float damage) {
    // The base applies the damage first, so the HUD is given the HP after the hit.
    BattleCharacter::Hit(attacker, damage);
    RefreshHP(_heroInfo.Get(), *this);
}

void HeroBase::Release() {
    // Not pooled: the object stays until the character manager's teardown releases it.
    BattleCharacter::Release();
}

}  // namespace Quillmoor::Character
