/*
 * Trigger contacts keep a list of the units under a card's indicator and show that list on the
 * field as tints. Entry and exit both resolve the collider through FindUnit, so they apply the
 * same type filters. Entry then checks for duplicates and for living or fallen state before it
 * tints and lists the unit. Initialize has to set the target type before contacts arrive, because
 * the team searched is derived from it.
 */
#include "battle/card/IndicatorDetector.h"

#include <algorithm>

#include "battle/search/SearchTargetHelper.h"
#include "battle/unit/CharacterBase.h"
#include "battle/unit/SpriteRendererGroup.h"
#include "battle/unit/kinds/HeroBase.h"
#include "battle/unit/kinds/MinionBase.h"

namespace Quillmoor::InGame {

namespace {

using Character::CharacterTeam;
using Character::IHittable;
using Character::SearchTargetHelper;
using Tamsel::Zqv::TargetType;

void Tint(IndicatorDetector::CharacterBase* unit, Engine::Color color) {
    if (Character::SpriteRendererGroup* sprites = unit->SpriteRendererGroup())
        sprites->SetColor(color);
}

void ShowSprites(IndicatorDetector::CharacterBase* unit, bool shown) {
    if (Character::SpriteRendererGroup* sprites = unit->SpriteRendererGroup())
        sprites->SetEnable(shown);
}

}  // namespace

void IndicatorDetector::Initialize(Tamsel::Zqv::TargetType detectType) {
    _detectType = detectType;
}

void IndicatorDetector::ClearTargets() {
    for (const auto& entry : _detectedUnits) {
        if (CharacterBase* unit = entry.Get())
            Tint(unit, NOTDETECTED_COLOR);
    }
    _detectedUnits.clear();
}

// Writes the searched team to `team` even when it returns null. The filters run from the team
// look-up to the unit's class, then to its data row, and the first that fails ends the search.
IndicatorDetector::CharacterBase* IndicatorDetector::FindUnit(Engine::Collider2D& other,
                                                              CharacterTeam& team) const {
    team = SearchTargetHelper::GetCharacterTeam(_detectType, CharacterTeam::Player);
    CharacterBase* unit = SearchTargetHelper::FindCharacter(team, other.transform());
    if (unit == nullptr)
        return nullptr;
    if (_detectType == TargetType::Minion && dynamic_cast<Character::MinionBase*>(unit) == nullptr)
        return nullptr;
    if (_detectType == TargetType::Hero && dynamic_cast<Character::HeroBase*>(unit) == nullptr)
        return nullptr;
    if (_onlyMinions && unit->Data().CharacterType != Tamsel::Zqv::CharacterType::Minions)
        return nullptr;
    return unit;
}

// Entries whose unit is gone read null and match nothing here, since the caller has already ruled
// out a null unit.
bool IndicatorDetector::IsListed(const CharacterBase* unit) const {
    return std::any_of(
        _detectedUnits.begin(), _detectedUnits.end(),
        [unit](const Engine::Ref<CharacterBase>& entry) { return entry.Get() == unit; });
}

void IndicatorDetector::OnTriggerEnter2D(Engine::Collider2D& other) {
    CharacterTeam team{};
    CharacterBase* unit = FindUnit(other, team);
    if (unit == nullptr || IsListed(unit))
        return;
    auto* hittable = dynamic_cast<IHittable*>(unit);
    if (hittable == nullptr)
        return;
    // HP is read at entry only: a unit that falls while inside stays listed until it leaves. With
    // _detectDead false, a unit at 0 HP gives true != false and is turned away.
    const bool fallen = hittable->HPCur() <= 0.0f;
    if (fallen != _detectDead)
        return;
    // A fallen unit shows while a revival card points at it.
    if (fallen)
        ShowSprites(unit, true);
    Tint(unit, team == CharacterTeam::Enemy ? DETECTED_ENEMY_COLOR : DETECTED_PLAYER_COLOR);
    _detectedUnits.emplace_back(unit);
}

void IndicatorDetector::OnTriggerExit2D(Engine::Collider2D& other) {
    CharacterTeam team{};
    CharacterBase* unit = FindUnit(other, team);
    if (unit == nullptr)
        return;
    auto* hittable = dynamic_cast<IHittable*>(unit);
    if (hittable == nullptr)
        return;
    // HP is read again here, so a unit that fell after it was listed is hidden on leaving.
    if (hittable->HPCur() <= 0.0f)
        ShowSprites(unit, false);
    Tint(unit, NOTDETECTED_COLOR);
    // Also drops entries that read null, so units that went away without an exit don't pile up.
    std::erase_if(_detectedUnits, [unit](const Engine::Ref<CharacterBase>& entry) {
        return entry.Get() == unit || entry.Get() == nullptr;
    });
}

}  // namespace Quillmoor::InGame
