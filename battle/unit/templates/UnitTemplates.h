// The unit templates: one per PrefabKey of the character table, registered in code from the
// settings asset "BattleUnitTemplates" (data/settings/BattleUnitTemplates.json), which gives
// each key its kind and its numbers: body size, navigation agent, animator clips (their lengths
// are data), HP-bar anchor, tombstone. Until art exists, the presenters draw the sprites as
// shapes labelled with their key.
//
// A template's tree, the root carrying the kind's component:
//   root        kind, body collider (layer Unit), NavMeshAgent (or a NavMeshModifier2D for
//               obstacles), optional Animator, CharacterActionEvent
//     Sprites   SpriteRendererGroup with its SpriteRenderer(s) and hit-flash animator
//     HPBar     HPBarView (optional)
//     AttackPoint
//     TombStone SpriteRenderer (optional)
//
//   auto units = Engine::Settings::Load<UnitTemplateSettings>(UnitTemplateSettings::KEY);
//   UnitTemplates::Register(Engine::Assets::Main(), *units);
#pragma once
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/Assets.h"
#include "engine/Result.h"
#include "engine/Settings.h"
#include "engine/Vector2.h"

namespace Engine {
class AnimatorController;
}  // namespace Engine

namespace Quillmoor::Character {

class CharacterBase;

/// Which component a template's root carries.
enum class UnitKind { Hero, Minion, TintedMinion, Object, Invincibility };

/// One template: its key, its kind and its numbers. Lengths in world units, speeds in world
/// units per second, clip lengths in seconds.
struct UnitTemplateData {
    std::string key;
    UnitKind kind = UnitKind::Minion;
    /// The body: a circle for fighting units, a box of `bodySize` for obstacles.
    float bodyRadius = 0.4f;
    Engine::Vector2 bodySize{1.0f, 1.0f};
    float agentRadius = 0.4f;
    float agentAcceleration = 8.0f;
    float agentStoppingDistance = 0.0f;
    /// Clip length per CharacterState name ("Idle", "Move", ...); empty: no animator, so the
    /// unit can always act. "Hit" raises EndHitAnimCallback at its end.
    std::map<std::string, float> clipLengths;
    /// Height of the HP bar above the unit's feet; below 0: no HP bar.
    float hpBarHeight = 1.0f;
    bool hasTombStone = false;
    /// Drawn size of the body sprite.
    Engine::Vector2 spriteSize{1.0f, 1.0f};

    void Read(Engine::SettingsReader& reader);
};

/// The settings asset listing every unit template.
struct UnitTemplateSettings {
    static constexpr const char* KEY = "BattleUnitTemplates";

    std::vector<UnitTemplateData> units;

    void Read(Engine::SettingsReader& reader);
};

struct UnitTemplates {
    /// Registers one template per entry; the first problem (a key taken, a bad entry) is the
    /// error, naming the key.
    static Engine::Result<void> Register(Engine::Assets& assets,
                                         const UnitTemplateSettings& settings);
    /// Builds the parts of a unit on `root` and wires them into `unit` (the template's
    /// builder; tests use it for units of their own kinds).
    static void BuildParts(Engine::GameObject& root, CharacterBase& unit,
                           const UnitTemplateData& data);

private:
    /// The states of `data.clipLengths` (Idle the default), shared by every instance of one
    /// template; null without clips.
    static std::shared_ptr<const Engine::AnimatorController> MakeController(
        const UnitTemplateData& data);
    static void BuildParts(Engine::GameObject& root, CharacterBase& unit,
                           const UnitTemplateData& data,
                           std::shared_ptr<const Engine::AnimatorController> controller);
};

}  // namespace Quillmoor::Character

template <>
struct Engine::EnumNames<Quillmoor::Character::UnitKind> {
    static constexpr std::pair<const char*, Quillmoor::Character::UnitKind> VALUES[] = {
        {"Hero", Quillmoor::Character::UnitKind::Hero},
        {"Minion", Quillmoor::Character::UnitKind::Minion},
        {"TintedMinion", Quillmoor::Character::UnitKind::TintedMinion},
        {"Object", Quillmoor::Character::UnitKind::Object},
        {"Invincibility", Quillmoor::Character::UnitKind::Invincibility},
    };
};
