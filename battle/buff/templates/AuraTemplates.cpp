/*
 * Registers the builders that make aura and buff-effect objects under their template keys. An aura
 * gets a trigger circle, a child sprite and an AuraBase whose private references are filled in
 * here; its final radius and scale come later from AuraBase::Initialize. A buff effect is just a
 * tinted child sprite, which BuffContainer instantiates by the row's BuffFxKey.
 */
#include "battle/buff/templates/AuraTemplates.h"

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "battle/BattleLayer.h"
#include "battle/buff/AuraBase.h"
#include "engine/GameObject.h"
#include "engine/Sprite.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/ui/SpriteRenderer.h"

namespace Quillmoor::Skill {

namespace {

// The auras the skill table names, and the effects its buffs show on their owners.
constexpr std::array<const char*, 1> AURA_KEYS = {"Aura_Valor"};
// The array size has to match the list: a size larger than the number of names leaves null
// pointers at the end, which std::string and std::string_view cannot be built from.
constexpr std::array<const char*, 13> BUFF_FX_KEYS = {
    "Buff_AtkSpeedUp", "Buff_AtkUp",       "Buff_Enrage",    "Buff_Frenzy",         "Buff_HPUp",
    "Buff_Heal",       "Buff_MoveSpeedUp", "Debuff_AtkDown", "Debuff_AtkSpeedDown", "Debuff_Chill",
    "Debuff_Root",     "Debuff_Silence",   "Debuff_Stun"};

// Drawn under the units (auras) or over them (buff marks).
constexpr int AURA_SORTING_ORDER = -1;
constexpr int BUFF_FX_SORTING_ORDER = 5;
// A buff mark is a low band across the unit's feet, so the unit itself stays in sight.
constexpr float BUFF_FX_HEIGHT_PIXELS = 28.0f;
constexpr float BUFF_FX_DROP = 0.45f;

// The key becomes the sprite's name and no image is set here; the height is 100 pixels unless the
// caller passes another, as the buff marks do with 28.
Engine::SpriteRenderer* AddLabelledSprite(Engine::GameObject& object, const std::string& key,
                                          Engine::Color color, int sortingOrder,
                                          float heightPixels = 100.0f) {
    auto* renderer = object.AddComponent<Engine::SpriteRenderer>();
    auto sprite = std::make_shared<Engine::Sprite>();
    sprite->name = key;
    sprite->height = heightPixels;
    renderer->SetSprite(std::move(sprite));
    renderer->SetColor(color);
    renderer->SetSortingOrder(sortingOrder);
    return renderer;
}

}  // namespace

// Stops at the first key that fails; keys registered before it are not withdrawn here.
Engine::Result<void> AuraTemplates::Register(Engine::Assets& assets) {
    for (const char* key : AURA_KEYS) {
        // The builder holds its own string copy of the key, so it does not depend on the loop
        // variable when it runs.
        auto made =
            assets.RegisterTemplate(key, [key = std::string(key)](Engine::GameObject& root) {
                root.SetLayer(static_cast<int>(InGame::BattleLayer::Trigger));
                auto* collider =
                    root.AddComponent<Engine::CircleCollider2D>(0.5f, Engine::Vector2{}, true);
                Engine::GameObject* view = Engine::GameObject::Create("Sprite", &root);
                auto* aura = root.AddComponent<AuraBase>();
                // Without these two references Initialize would skip setting the radius and the
                // scale.
                aura->_collider = collider;
                aura->_view =
                    AddLabelledSprite(*view, key, {1.0f, 0.85f, 0.3f, 0.35f}, AURA_SORTING_ORDER);
            });
        if (!made)
            return made;
    }
    for (const char* key : BUFF_FX_KEYS) {
        // The prefix alone picks the tint: Debuff_Stun gets the violet, Buff_AtkUp the green.
        const bool isDebuff = std::string_view(key).starts_with("Debuff_");
        const Engine::Color color = isDebuff ? Engine::Color{0.6f, 0.3f, 0.9f, 0.8f}
                                             : Engine::Color{0.3f, 1.0f, 0.4f, 0.8f};
        auto made =
            assets.RegisterTemplate(key, [key = std::string(key), color](Engine::GameObject& root) {
                Engine::GameObject* band = Engine::GameObject::Create("Sprite", &root);
                band->transform()->SetLocalPosition({0.0f, -BUFF_FX_DROP, 0.0f});
                AddLabelledSprite(*band, key, color, BUFF_FX_SORTING_ORDER, BUFF_FX_HEIGHT_PIXELS);
            });
        if (!made)
            return made;
    }
    return {};
}

}  // namespace Quillmoor::Skill
