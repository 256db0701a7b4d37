/*
 * Turns the unit entries of a settings file into templates that build whole units in code.
 * Register checks the list first, then makes one animator controller per entry and hands the
 * assets a builder that captures it. When a unit is made, the builder adds the component for its
 * kind and BuildParts hangs the rest around it: body, navigation, animators, sprites, HP bar,
 * attack point and tombstone. BuildParts also stores parts in private fields of the unit classes,
 * whose own methods work through them.
 */
#include "battle/unit/templates/UnitTemplates.h"

#include <memory>
#include <set>

#include "battle/BattleLayer.h"
#include "battle/ui/HPBarView.h"
#include "battle/ui/templates/HudTemplates.h"
#include "battle/unit/BattleCharacter.h"
#include "battle/unit/CharacterActionEvent.h"
#include "battle/unit/CharacterBase.h"
#include "battle/unit/SpriteRendererGroup.h"
#include "battle/unit/kinds/HeroBase.h"
#include "battle/unit/kinds/InvincibilityBase.h"
#include "battle/unit/kinds/MinionBase.h"
#include "battle/unit/kinds/Minion_13201.h"
#include "battle/unit/kinds/ObjectBase.h"
#include "core/data/GameEnums.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshModifier2D.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/ui/SpriteRenderer.h"

namespace Quillmoor::Character {
namespace {

// Must equal the name SpriteRendererGroup asks its animator for; with another name its HasState
// test fails and no hit flashes.
constexpr const char* HIT_FLASH_STATE = "Unit_SpriteContainer_Hit";
constexpr const char* HIT_FLASH_IDLE_STATE = "Unit_SpriteContainer_Idle";
constexpr const char* HIT_CLIP_END_EVENT = "EndHitAnimCallback";
constexpr float HIT_FLASH_TIME = 0.2f;
constexpr float TOMBSTONE_SIZE = 0.6f;
constexpr int UNIT_SORTING_ORDER = 10;

// x and y of a size in the settings file: {"x": 1.0, "y": 1.2}.
struct XY {
    float x = 0;
    float y = 0;
    void Read(Engine::SettingsReader& reader) {
        reader.Field("x", x);
        reader.Field("y", y);
    }
};

// This split decides both which fields of an entry are checked and which parts are built:
// obstacles use the box size, fighting units the radius and agent values.
bool IsObstacle(UnitKind kind) {
    return kind == UnitKind::Object || kind == UnitKind::Invincibility;
}

// Idle, walking and being held loop; one swing, one skill and one flinch play once.
bool IsLooping(std::string_view state) {
    return state == "Idle" || state == "Move" || state == "CannotAction";
}

std::shared_ptr<const Engine::Sprite> MakeSprite(const std::string& name, Engine::Vector2 size) {
    auto sprite = std::make_shared<Engine::Sprite>();
    sprite->name = name;
    // The size is in world units, so it is scaled to pixels: a width of 0.6 at 100 pixels per unit
    // gives 60.
    sprite->width = size.x * sprite->pixelsPerUnit;
    sprite->height = size.y * sprite->pixelsPerUnit;
    return sprite;
}

// The sprite container's flash: its body fades to a third and back once.
std::shared_ptr<const Engine::AnimatorController> HitFlashController() {
    // Built on the first call and shared by every unit after that, as the flash does not depend on
    // the entry.
    static const std::shared_ptr<const Engine::AnimatorController> controller = [] {
        auto clip = std::make_shared<Engine::AnimationClip>(HIT_FLASH_STATE, HIT_FLASH_TIME);
        // The curve is bound to its target by name, which has to match the Body object that
        // BuildParts puts under the animator's object. Alpha goes from 1 at 0 s to 0.35 at 0.1 s
        // and back to 1 at 0.2 s.
        clip->SetCurve("Body", Engine::AnimatedProperty::ColorAlpha,
                       Engine::AnimationCurve({{0.0f, 1.0f, 0.0f, 0.0f},
                                               {HIT_FLASH_TIME * 0.5f, 0.35f, 0.0f, 0.0f},
                                               {HIT_FLASH_TIME, 1.0f, 0.0f, 0.0f}}));
        auto made = std::make_shared<Engine::AnimatorController>("Unit_SpriteContainer");
        made->AddState(HIT_FLASH_IDLE_STATE, nullptr);
        made->AddState(HIT_FLASH_STATE, clip);
        return made;
    }();
    return controller;
}

CharacterBase* AddKind(Engine::GameObject& root, UnitKind kind) {
    switch (kind) {
        case UnitKind::Hero:
            return root.AddComponent<HeroBase>();
        case UnitKind::Minion:
            return root.AddComponent<MinionBase>();
        case UnitKind::TintedMinion:
            return root.AddComponent<Minion_13201>();
        case UnitKind::Object:
            return root.AddComponent<ObjectBase>();
        case UnitKind::Invincibility:
            return root.AddComponent<InvincibilityBase>();
    }
    // A kind without a case gives null, and the template builder then adds no parts.
    return nullptr;
}

// The first fault of an entry, or empty.
std::string Check(const UnitTemplateData& data) {
    if (data.key.empty())
        return "an entry has no key";
    const std::string where = "unit template '" + data.key + "': ";
    if (IsObstacle(data.kind)) {
        // Negated rather than written as x <= 0, so that NaN is refused too.
        if (!(data.bodySize.x > 0) || !(data.bodySize.y > 0))
            return where + "bodySize must be above 0";
    } else {
        if (!(data.bodyRadius > 0))
            return where + "bodyRadius must be above 0";
        if (!(data.agentRadius > 0))
            return where + "agentRadius must be above 0";
        if (!(data.agentAcceleration > 0))
            return where + "agentAcceleration must be above 0";
        if (data.agentStoppingDistance < 0)
            return where + "agentStoppingDistance must not be negative";
    }
    if (!(data.spriteSize.x > 0) || !(data.spriteSize.y > 0))
        return where + "spriteSize must be above 0";
    for (const auto& [state, length] : data.clipLengths) {
        // Clip names become animator state names, so each has to be the name of a CharacterState
        // value; a misspelt one is reported here instead of going unplayed.
        if (!DescribeEnum(CharacterState{}).ValueOf(state))
            return where + "clip '" + state + "' is no unit state";
        if (!(length > 0))
            return where + "clip '" + state + "' must be longer than 0";
    }
    return {};
}

}  // namespace

void UnitTemplateData::Read(Engine::SettingsReader& reader) {
    // The sizes are read through XY copies that start from the present values, so a part the
    // reader leaves alone keeps its value when they are copied back.
    XY body{bodySize.x, bodySize.y};
    XY sprite{spriteSize.x, spriteSize.y};
    reader.Field("key", key);
    reader.Field("kind", kind);
    reader.Field("bodyRadius", bodyRadius);
    reader.Field("bodySize", body);
    reader.Field("agentRadius", agentRadius);
    reader.Field("agentAcceleration", agentAcceleration);
    reader.Field("agentStoppingDistance", agentStoppingDistance);
    reader.Field("clipLengths", clipLengths);
    reader.Field("hpBarHeight", hpBarHeight);
    reader.Field("hasTombStone", hasTombStone);
    reader.Field("spriteSize", sprite);
    bodySize = {body.x, body.y};
    spriteSize = {sprite.x, sprite.y};
}

void UnitTemplateSettings::Read(Engine::SettingsReader& reader) {
    reader.Field("units", units);
}

Engine::Result<void> UnitTemplates::Register(Engine::Assets& assets,
                                             const UnitTemplateSettings& settings) {
    // Every entry is checked before any is registered, so a bad file adds nothing.
    std::set<std::string, std::less<>> keys;
    for (const UnitTemplateData& data : settings.units) {
        if (std::string fault = Check(data); !fault.empty())
            return Engine::Result<void>::Fail(fault);
        // The set catches a key used twice within these settings, the assets test one that is
        // registered already. Of two entries named orc, the second fails.
        if (!keys.insert(data.key).second || assets.IsValidKey(data.key))
            return Engine::Result<void>::Fail("unit template '" + data.key + "' is taken");
    }
    for (const UnitTemplateData& data : settings.units) {
        std::shared_ptr<const Engine::AnimatorController> controller = MakeController(data);
        // Both captures are copies, because the builder can run after this call has ended and must
        // not depend on the settings. Sharing the controller spares each unit of an entry from
        // building its own clips.
        auto made = assets.RegisterTemplate(data.key, [data, controller](Engine::GameObject& root) {
            if (CharacterBase* unit = AddKind(root, data.kind))
                BuildParts(root, *unit, data, controller);
        });
        if (!made)
            return Engine::Result<void>::Fail("unit template '" + data.key + "': " + made.Error());
    }
    return Engine::Ok();
}

void UnitTemplates::BuildParts(Engine::GameObject& root, CharacterBase& unit,
                               const UnitTemplateData& data) {
    BuildParts(root, unit, data, MakeController(data));
}

std::shared_ptr<const Engine::AnimatorController> UnitTemplates::MakeController(
    const UnitTemplateData& data) {
    // An entry without clips gets no controller, and BuildParts then leaves the unit's animator
    // empty.
    if (data.clipLengths.empty())
        return nullptr;
    auto controller = std::make_shared<Engine::AnimatorController>(data.key);
    for (const auto& [state, length] : data.clipLengths) {
        auto clip = std::make_shared<Engine::AnimationClip>(state, length, IsLooping(state));
        // The end of the flinch hands the unit back to Idle.
        if (state == "Hit") {
            Engine::AnimationEvent end;
            // The event sits on the last moment of the clip: a 0.3 s Hit has it at 0.3 s. Hit does
            // not loop, so one flinch gives one event.
            end.time = length;
            end.functionName = HIT_CLIP_END_EVENT;
            clip->AddEvent(end);
        }
        controller->AddState(state, clip);
    }
    // Idle is optional in the settings, so it is made the default only if it was added.
    if (controller->FindState("Idle") >= 0)
        controller->SetDefaultState("Idle");
    return controller;
}

void UnitTemplates::BuildParts(Engine::GameObject& root, CharacterBase& unit,
                               const UnitTemplateData& data,
                               std::shared_ptr<const Engine::AnimatorController> controller) {
    root.SetLayer(static_cast<int>(InGame::BattleLayer::Unit));

    // The body, and how the unit meets the navigation mesh: fighting units walk it with an
    // agent, obstacles cut their box out of it.
    Engine::BoxCollider2D* box = nullptr;
    Engine::NavMeshModifier2D* modifier = nullptr;
    if (IsObstacle(data.kind)) {
        box = root.AddComponent<Engine::BoxCollider2D>(data.bodySize);
        modifier = root.AddComponent<Engine::NavMeshModifier2D>(Engine::NavArea::NotWalkable,
                                                                data.bodySize);
    } else {
        root.AddComponent<Engine::CircleCollider2D>(data.bodyRadius);
    }

    // This animator plays the unit's states on the root; the flash has an animator of its own on
    // the Sprites object, so a hit can flash without disturbing the unit's state.
    if (controller != nullptr)
        unit._animator = root.AddComponent<Engine::Animator>(std::move(controller));
    unit._actionEvent = root.AddComponent<CharacterActionEvent>();

    Engine::GameObject* sprites = Engine::GameObject::Create("Sprites", &root);
    auto* group = sprites->AddComponent<SpriteRendererGroup>();
    Engine::GameObject* body = Engine::GameObject::Create("Body", sprites);
    auto* bodyRenderer = body->AddComponent<Engine::SpriteRenderer>();
    bodyRenderer->SetSprite(MakeSprite(data.key, data.spriteSize));
    bodyRenderer->SetSortingOrder(UNIT_SORTING_ORDER);
    // Only the body joins the group, so tint, hide and show leave the tombstone alone.
    group->_renderers.push_back(bodyRenderer);
    group->_animator = sprites->AddComponent<Engine::Animator>(HitFlashController());
    unit._spriteRendererGroup = group;

    // A negative height means no bar; 0 still builds one.
    if (data.hpBarHeight >= 0)
        unit._hpBarView = InGame::HudTemplates::BuildHPBar(root, data.hpBarHeight);

    Engine::GameObject* attackPoint = Engine::GameObject::Create("AttackPoint", &root);
    // A sprite 1.2 high puts the point 0.3 above the root.
    attackPoint->transform()->SetLocalPosition({0.0f, data.spriteSize.y * 0.25f, 0.0f});

    if (data.hasTombStone) {
        Engine::GameObject* tomb = Engine::GameObject::Create("TombStone", &root);
        auto* tombRenderer = tomb->AddComponent<Engine::SpriteRenderer>();
        tombRenderer->SetSprite(MakeSprite("TombStone", {TOMBSTONE_SIZE, TOMBSTONE_SIZE}));
        // One below the body's order, 9 against 10, so the body is drawn over it.
        tombRenderer->SetSortingOrder(UNIT_SORTING_ORDER - 1);
        tombRenderer->SetEnabled(false);
        unit._tombStone = tombRenderer;
    }

    // The casts from here on go by the component's real type. A Minion_13201 passes two of them:
    // as a BattleCharacter for the agent, and again for its tinted body.
    if (auto* fighter = dynamic_cast<BattleCharacter*>(&unit)) {
        Engine::NavAgentParams params;
        params.radius = data.agentRadius;
        params.acceleration = data.agentAcceleration;
        params.stoppingDistance = data.agentStoppingDistance;
        auto* agent = root.AddComponent<Engine::NavMeshAgent>(params);
        // Off until the unit's combat set-up.
        agent->SetEnabled(false);
        fighter->_agent = agent;
        fighter->_attackPoint = attackPoint->transform();
    }
    if (auto* tinted = dynamic_cast<Minion_13201*>(&unit))
        tinted->_bodySR = bodyRenderer;
    // The modifier link lets Initialize and Die switch the obstacle in and out of navigation
    // builds; left empty, both would skip that step.
    if (auto* obstacle = dynamic_cast<ObjectBase*>(&unit)) {
        obstacle->_collider2D = box;
        obstacle->_modifier = modifier;
    }
    if (auto* wall = dynamic_cast<InvincibilityBase*>(&unit))
        wall->_modifier = modifier;
}

}  // namespace Quillmoor::Character
