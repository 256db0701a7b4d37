/*
 * Registers one template for each row of a fixed table of keys and durations. Each template's
 * builder puts a particle system and a tinted sprite named after the key on the root. All are
 * registered under VFXManager::VFX_LABEL, the label by which the manager's PreloadVFX finds the
 * keys to make pools for, so a new row needs no change there.
 */
#include "battle/vfx/templates/VFXTemplates.h"

#include <memory>
#include <string>

#include "battle/vfx/VFXManager.h"
#include "engine/Sprite.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/ui/SpriteRenderer.h"

namespace Quillmoor::System {

namespace {

// One row of the table. The duration goes to the particle system, and the manager keeps an effect
// active until that system stops playing.
struct EffectEntry {
    const char* key;
    /// Seconds of engine time.
    float duration;
};

// Until effect assets exist, each effect is its length and a sprite labelled with its key.
constexpr EffectEntry EFFECTS[] = {
    {"VFX_TouchEffect", 0.3f}, {"VFX_Die", 0.8f},           {"VFX_Summon", 1.0f},
    {"VFX_Cast", 0.6f},        {"VFX_Cleave", 0.5f},        {"VFX_Shot", 0.4f},
    {"VFX_Smoke", 0.8f},       {"VFX_Shockwave", 0.7f},     {"VFX_SlimeBurst", 0.6f},
    {"VFX_BossSkill", 1.2f},   {"VFX_Buff", 0.6f},          {"VFX_Heal", 0.6f},
    {"VFX_Curse", 0.6f},       {"VFX_Frost", 0.6f},         {"VFX_Hit_Arrow", 0.3f},
    {"VFX_Hit_Blunt", 0.3f},   {"VFX_Hit_Explosion", 0.5f}, {"VFX_Hit_Magic", 0.4f},
    {"VFX_Hit_Slash", 0.3f},   {"VFX_Hit_Slime", 0.4f},     {"VFX_Paralysis", 0.8f},
    {"VFX_Blizzard", 1.5f},    {"VFX_CrossBoom", 0.8f},     {"VFX_Silence", 0.8f},
    {"VFX_Thorn", 0.8f},       {"VFX_Vines", 0.8f},         {"VFX_Lightning", 0.6f},
    {"VFX_Lightning3", 0.6f},  {"VFX_Lightning_Hit", 0.4f}, {"VFX_MeteorHit", 0.7f},
    {"VFX_WaterCannon", 0.9f},
};

// A warm glow, so an effect stands out over units and floors.
constexpr Engine::Color EFFECT_COLOR{1.0f, 0.8f, 0.3f, 0.85f};
constexpr int EFFECT_SORTING_ORDER = 10;

}  // namespace

Engine::Result<void> VFXTemplates::Register(Engine::Assets& assets) {
    // Stops at the first key that is refused. The rows before it stay registered, as nothing here
    // takes them back.
    for (const EffectEntry& effect : EFFECTS) {
        const std::string key = effect.key;
        const float duration = effect.duration;
        // The builder captures the key and the duration by value, because it can run long after
        // this loop's locals are gone.
        auto registered =
            assets.RegisterTemplate(key,
                                    [key, duration](Engine::GameObject& root) {
                                        root.AddComponent<Engine::ParticleSystem>(duration, false);
                                        auto* sprite = root.AddComponent<Engine::SpriteRenderer>();
                                        // Each built effect gets a sprite object of its own, so
                                        // instances of one key share none.
                                        auto picture = std::make_shared<Engine::Sprite>();
                                        picture->name = key;
                                        sprite->SetSprite(std::move(picture));
                                        sprite->SetColor(EFFECT_COLOR);
                                        sprite->SetSortingOrder(EFFECT_SORTING_ORDER);
                                    },
                                    {VFXManager::VFX_LABEL});
        if (!registered)
            return Engine::Result<void>::Fail("effect template " + key + ": " + registered.Error());
    }
    return {};
}

}  // namespace Quillmoor::System
