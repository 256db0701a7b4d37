/*
 * Registers the three pick-up prefabs, each a root with one tinted sprite and its view component.
 * They go in one after another, and the first failure is returned without trying the rest.
 */
#include "battle/pickup/templates/PickUpTemplates.h"

#include <string>

#include "battle/pickup/CostCollectView.h"
#include "battle/pickup/ExpCollectView.h"
#include "battle/pickup/GoldCollectView.h"
#include "battle/ui/templates/HudTemplateKit.h"
#include "engine/GameObject.h"
#include "engine/ui/SpriteRenderer.h"

namespace Quillmoor::InGame {

namespace {

// Above the units and their HP bars' backs, below nothing else of the field.
constexpr int PICK_UP_SORTING_ORDER = 120;
// Pixels at 100 per world unit.
constexpr float COST_PIXELS = 45.0f;
constexpr float GOLD_PIXELS = 40.0f;

// The one size is used for width and height, so 45 pixels make a square of 0.45 world units.
Engine::SpriteRenderer* AddSprite(Engine::GameObject& root, const std::string& name, float pixels,
                                  Engine::Color color) {
    auto* renderer = root.AddComponent<Engine::SpriteRenderer>();
    renderer->SetSprite(HudTemplateKit::Sprite(name, pixels, pixels));
    renderer->SetColor(color);
    renderer->SetSortingOrder(PICK_UP_SORTING_ORDER);
    return renderer;
}

}  // namespace

Engine::Result<void> PickUpTemplates::Register(Engine::Assets& assets) {
    // The key is the pool's "Prefab/" prefix plus the class name, so renaming a view class means
    // changing its key too.
    auto cost = assets.RegisterTemplate("Prefab/CostCollectView", [](Engine::GameObject& root) {
        AddSprite(root, "Pickup_Cost", COST_PIXELS, {0.40f, 0.72f, 1.0f, 1.0f});
        root.AddComponent<CostCollectView>();
    });
    if (!cost)
        return cost;
    auto gold = assets.RegisterTemplate("Prefab/GoldCollectView", [](Engine::GameObject& root) {
        AddSprite(root, "Pickup_Gold", GOLD_PIXELS, {1.0f, 0.80f, 0.28f, 1.0f});
        root.AddComponent<GoldCollectView>();
    });
    if (!gold)
        return gold;
    return assets.RegisterTemplate("Prefab/ExpCollectView", [](Engine::GameObject& root) {
        const Engine::Color green{0.45f, 0.90f, 0.50f, 1.0f};
        // One renderer serves the three kinds: Initialize swaps only the sprite, so the green tint
        // applies to each. The sizes come to 0.3, 0.4 and 0.55 world units.
        Engine::SpriteRenderer* renderer = AddSprite(root, "Exp_Small", 30.0f, green);
        auto* view = root.AddComponent<ExpCollectView>();
        view->_spriteRenderer = renderer;
        // Kept apart from the renderer, whose sprite is replaced for larger stones; a reused view
        // needs this one to become small again.
        view->_smallSprite = renderer->GetSprite();
        view->_mediumSprite = HudTemplateKit::Sprite("Exp_Medium", 40.0f, 40.0f);
        view->_largeSprite = HudTemplateKit::Sprite("Exp_Large", 55.0f, 55.0f);
    });
}

}  // namespace Quillmoor::InGame
