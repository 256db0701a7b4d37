/*
 * Registers the builders for the combat page and for the wanderer that walks behind it. Each
 * builder is a lambda that fills a root with children and components, then hands the parts to the
 * component's Setup. The page gets its labels and two buttons, placed by points taken with
 * PAGE_ORIGIN; the wanderer gets a collider, an animator and a sprite. The two meet at run time,
 * when the page instantiates wanderers by LobbyCharacterBase::TEMPLATE_KEY.
 */
#include "lobby/combat/templates/CombatTemplates.h"

#include <memory>
#include <string>

#include "battle/unit/SpriteRendererGroup.h"
#include "core/ui/templates/TemplateKit.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/ui/SpriteRenderer.h"
#include "lobby/combat/LobbyCharacterBase.h"
#include "lobby/combat/LobbyCombatPopup.h"
#include "lobby/deck/templates/CardTemplateKit.h"
#include "lobby/shell/templates/LobbyLayout.h"

namespace Quillmoor::Lobby {

namespace {

namespace Kit = UI::TemplateKit;
using namespace CardTemplateKit;
using Engine::GameObject;
using Engine::Vector2;

/// The page's bottom-left corner on the screen.
constexpr Vector2 PAGE_ORIGIN{0.0f, LobbyLayout::PAGE_BOTTOM};
// A point on the whole screen, not within the page, which is why PAGE_ORIGIN is passed along with
// it when the title is placed.
constexpr Vector2 TITLE_POINT{540.0f, 1660.0f};
constexpr Vector2 TITLE_SIZE{900.0f, 120.0f};
constexpr Vector2 START_SIZE{420.0f, 160.0f};
constexpr Vector2 CHARACTER_SIZE{220.0f, 160.0f};
/// The band that holds the buttons, along the page's bottom.
constexpr float BUTTON_BAND_HEIGHT = 440.0f;
/// The wanderer's body and collider, world units.
constexpr Vector2 WANDERER_SIZE{0.9f, 1.1f};
constexpr int WANDERER_SORTING_ORDER = 10;
constexpr float IDLE_LENGTH = 1.0f;
constexpr float MOVE_LENGTH = 0.6f;
// PlayAttack waits for the length of the attack state, so this also sets how long a touched
// wanderer ignores further touches: about half a second.
constexpr float ATTACK_LENGTH = 0.5f;

std::shared_ptr<const Engine::AnimatorController> WandererController() {
    // Built on the first call and shared by every wanderer made from the template, so it must not
    // hold anything that belongs to one of them.
    static const std::shared_ptr<const Engine::AnimatorController> controller = [] {
        auto made = std::make_shared<Engine::AnimatorController>(LobbyCharacterBase::TEMPLATE_KEY);
        // The states are added under the same constants that LobbyCharacterBase plays, so a
        // renamed state stays in step on both sides.
        made->AddState(LobbyCharacterBase::IDLE_STATE,
                       std::make_shared<Engine::AnimationClip>(LobbyCharacterBase::IDLE_STATE,
                                                               IDLE_LENGTH, true));
        made->AddState(LobbyCharacterBase::MOVE_STATE,
                       std::make_shared<Engine::AnimationClip>(LobbyCharacterBase::MOVE_STATE,
                                                               MOVE_LENGTH, true));
        made->AddState(LobbyCharacterBase::ATTACK_STATE,
                       std::make_shared<Engine::AnimationClip>(LobbyCharacterBase::ATTACK_STATE,
                                                               ATTACK_LENGTH, false));
        return made;
    }();
    return controller;
}

Engine::Button* ButtonAtPoint(GameObject& parent, const std::string& name, const std::string& text,
                              Vector2 size, Vector2 point, Engine::Color color, int fontSize) {
    GameObject* go = At(parent, name, size, point, PAGE_ORIGIN);
    auto* button = go->AddComponent<Engine::Button>();
    button->SetTargetGraphic(Kit::AddImage(*go, color));
    Kit::AddText(*Kit::Stretched(*go, "TXT_Label"), text, fontSize,
                 Engine::TextAnchor::MiddleCenter);
    return button;
}

}  // namespace

Engine::Result<void> RegisterLobbyCombatPopupTemplate(Engine::Assets& assets) {
    return assets.RegisterTemplate(
        std::string(LobbyCombatPopup::UI_PROPERTY.addressableKey), [](GameObject& root) {
            Kit::Stretch(root);
            // The middle stays clear: the wanderers walk in the world behind the page.
            GameObject* band =
                Kit::Child(root, "ButtonBand", {0.0f, 0.0f}, {1.0f, 0.0f},
                           {0.0f, BUTTON_BAND_HEIGHT}, {0.0f, BUTTON_BAND_HEIGHT / 2.0f});
            Kit::AddImage(*band, PANEL.WithAlpha(0.85f), false);
            GameObject* title = At(root, "Title", TITLE_SIZE, TITLE_POINT, PAGE_ORIGIN);
            Kit::AddImage(*title, PANEL.WithAlpha(0.85f), false);
            LobbyCombatPopup::Parts parts;
            // The shadow has the title's size and font size, shifted by (4, -4), and SetStageName
            // writes the same string to both, so they stay aligned. Both are empty until the page
            // is entered.
            parts.stageShadowText =
                Label(*title, "TXT_StageShadow", "", TITLE_SIZE, {4.0f, -4.0f}, 60);
            parts.stageShadowText->SetColor({0.0f, 0.0f, 0.0f, 0.6f});
            parts.stageText = Label(*title, "TXT_Stage", "", TITLE_SIZE, {}, 60);
            parts.stageText->SetColor(Engine::Color::White());
            parts.startBtn =
                ButtonAtPoint(root, "BTN_Start", "START", START_SIZE, COMBAT_START_TAP, GREEN, 64);
            parts.characterDeckBtn = ButtonAtPoint(root, "BTN_Character", "Team", CHARACTER_SIZE,
                                                   COMBAT_CHARACTER_TAP, BLUE, 44);
            // characterTr is left null, which makes the page create its own field in the world for
            // the wanderers. Setup has to run before Awake, which connects only the buttons it
            // finds.
            root.AddComponent<LobbyCombatPopup>()->Setup(parts);
        });
}

Engine::Result<void> RegisterLobbyCharacterTemplate(Engine::Assets& assets) {
    return assets.RegisterTemplate(LobbyCharacterBase::TEMPLATE_KEY, [](GameObject& root) {
        // The collider on the wanderer's own transform: a touch finds the wanderer by it.
        root.AddComponent<Engine::BoxCollider2D>(WANDERER_SIZE,
                                                 Vector2{0.0f, WANDERER_SIZE.y / 2.0f});
        auto* animator = root.AddComponent<Engine::Animator>(WandererController());
        GameObject* sprites = GameObject::Create("Sprites", &root);
        auto* group = sprites->AddComponent<Character::SpriteRendererGroup>();
        GameObject* body = GameObject::Create("Body", sprites);
        // Raised by half the height, 0.55, like the collider's centre, so the wanderer's own
        // position lies at the bottom of its collider, at the feet.
        body->transform()->SetLocalPosition({0.0f, WANDERER_SIZE.y / 2.0f, 0.0f});
        auto* renderer = body->AddComponent<Engine::SpriteRenderer>();
        renderer->SetSortingOrder(WANDERER_SORTING_ORDER);
        // This sprite measures 90 by 110, from 0.9 by 1.1 times 100. Initialize replaces it when
        // it finds one for the character; otherwise it stays.
        renderer->SetSprite(std::make_shared<const Engine::Sprite>(
            Engine::Sprite{.name = "Wanderer",
                           .width = WANDERER_SIZE.x * 100.0f,
                           .height = WANDERER_SIZE.y * 100.0f}));
        root.AddComponent<LobbyCharacterBase>()->Setup(group, animator, renderer);
    });
}

}  // namespace Quillmoor::Lobby
