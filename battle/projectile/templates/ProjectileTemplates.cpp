/*
 * Registers one asset template per row of a fixed look table, each with a builder that makes the
 * root object a drawable projectile. The row's key names both the template and its sprite.
 * Registration stops at the first failure and returns it with the key; rows registered before it
 * are not undone here.
 */
#include "battle/projectile/templates/ProjectileTemplates.h"

#include <memory>
#include <string>

#include "battle/projectile/ProjectileBase.h"
#include "engine/Sprite.h"
#include "engine/ui/SpriteRenderer.h"

namespace Quillmoor::InGame {

namespace {

struct ProjectileLook {
    const char* key;
    /// World units.
    float width;
    float height;
};

constexpr ProjectileLook PROJECTILES[] = {
    {"Projectile_Arrow", 0.6f, 0.15f},
    {"Projectile_MagicBolt", 0.4f, 0.4f},
    {"Projectile_Mortar", 0.5f, 0.5f},
};

constexpr Engine::Color PROJECTILE_COLOR{0.95f, 0.9f, 0.7f, 1.0f};
constexpr int PROJECTILE_SORTING_ORDER = 5;

}  // namespace

Engine::Result<void> ProjectileTemplates::Register(Engine::Assets& assets) {
    for (const ProjectileLook& look : PROJECTILES) {
        const std::string key = look.key;
        const float width = look.width;
        const float height = look.height;
        // The builder captures copies, so it does not depend on this iteration's locals when it
        // runs later.
        auto registered =
            assets.RegisterTemplate(key, [key, width, height](Engine::GameObject& root) {
                root.AddComponent<ProjectileBase>();
                auto* sprite = root.AddComponent<Engine::SpriteRenderer>();
                auto picture = std::make_shared<Engine::Sprite>();
                picture->name = key;
                // The look is in world units and the sprite in pixels: at 100 pixels per unit, a
                // width of 0.6 becomes 60.
                picture->width = width * picture->pixelsPerUnit;
                picture->height = height * picture->pixelsPerUnit;
                sprite->SetSprite(std::move(picture));
                sprite->SetColor(PROJECTILE_COLOR);
                sprite->SetSortingOrder(PROJECTILE_SORTING_ORDER);
            });
        if (!registered)
            return Engine::Result<void>::Fail("projectile template " + key + ": " +
                                              registered.Error());
    }
    return {};
}

}  // namespace Quillmoor::InGame
