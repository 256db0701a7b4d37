/*
 * Registers the build callbacks for the item-skill cards and for the meteor and wave they send
 * out, and builds the bottom HUD with its hand of cards. Each card callback adds the skill
 * component to the root, then hangs the aiming shape under it and stores the parts the skill needs
 * in its fields. Detecting areas start from one helper, which sets the trigger layer and adds the
 * detector; the caller adds the colliders and sprites. The HUD is built from the outside in, since
 * the slots need the HUD, the hand and the input component to exist before they can point at them.
 */
#include "battle/card/templates/CardTemplates.h"

#include <functional>
#include <memory>
#include <string>

#include "battle/BattleLayer.h"
#include "battle/card/Create_Character.h"
#include "battle/card/InGameBottomUI.h"
#include "battle/card/InGameSkillInput.h"
#include "battle/card/InGameSkillNextSlot.h"
#include "battle/card/InGameSkillSlot.h"
#include "battle/card/IndicatorDetector.h"
#include "battle/card/Meteor.h"
#include "battle/card/WaterWave.h"
#include "battle/card/itemskills/ItemSkill_Adrenaline.h"
#include "battle/card/itemskills/ItemSkill_Advance.h"
#include "battle/card/itemskills/ItemSkill_Blizzard.h"
#include "battle/card/itemskills/ItemSkill_Charm.h"
#include "battle/card/itemskills/ItemSkill_CrossBomb.h"
#include "battle/card/itemskills/ItemSkill_EarthQuake.h"
#include "battle/card/itemskills/ItemSkill_Meteor.h"
#include "battle/card/itemskills/ItemSkill_Paralysis.h"
#include "battle/card/itemskills/ItemSkill_Silence.h"
#include "battle/card/itemskills/ItemSkill_Thorn.h"
#include "battle/card/itemskills/ItemSkill_Thunderbolt.h"
#include "battle/card/itemskills/ItemSkill_Vine.h"
#include "battle/card/itemskills/ItemSkill_WaterCannon.h"
#include "battle/card/itemskills/ItemSkill_WaterWave.h"
#include "battle/card/itemskills/ItemSkill_WoollyArmor.h"
#include "battle/passive/InGamePassiveCardInfo.h"
#include "battle/passive/templates/PassiveCardTemplates.h"
#include "battle/ui/InGameCostInfo.h"
#include "battle/ui/InGameStageProgress.h"
#include "battle/ui/templates/HudTemplates.h"
#include "core/ui/UIShakeEffect.h"
#include "core/ui/templates/TemplateKit.h"
#include "engine/Sprite.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteRenderer.h"
#include "engine/ui/Text.h"

namespace Quillmoor::InGame {

namespace {

namespace Kit = UI::TemplateKit;
using Engine::Color;
using Engine::GameObject;
using Engine::Vector2;

// ---- the item-skill objects, in world units ---------------------------------------------

constexpr float PIXELS_PER_UNIT = 100.0f;
/// Drawn over the field's units.
constexpr int INDICATOR_ORDER = 100;
// Mostly see-through, because the area is drawn over the units and they must stay visible while
// the player aims.
constexpr Color AREA_COLOR{0.35f, 0.75f, 1.0f, 0.28f};
constexpr Color BAR_COLOR{1.0f, 1.0f, 1.0f, 0.85f};
constexpr Color DIM_COLOR{0.0f, 0.0f, 0.0f, 0.45f};
constexpr float BAR_LENGTH = 10.0f;
constexpr float BAR_THICKNESS = 0.08f;
// The point cards' areas (the cards' sizes in the content).
constexpr float CROSS_ARM = 4.0f;
// Both cross sizes are full lengths: arms of 4 reach 2 units from the centre each way, and the two
// 1-wide arms overlap in a 1 x 1 square in the middle.
constexpr float CROSS_WIDTH = 1.0f;
// The round areas are given as radii, so 1.8 here makes a circle 3.6 units across.
constexpr float THORN_RADIUS = 1.8f;
constexpr float AREA_RADIUS = 2.0f;
// The water cannon's band and the water wave's column.
constexpr Vector2 CANNON_BAND{8.0f, 1.4f};
constexpr Vector2 WAVE_COLUMN{1.5f, 30.0f};
// As wide as WAVE_COLUMN, so the wave's body covers the width that the column shows while aiming.
// Change the two widths together.
constexpr Vector2 WAVE_BODY{1.5f, 1.0f};
// The summoning card's dim: the top of the view, where summons may not land.
constexpr Vector2 SUMMON_DIM_SIZE{10.0f, 6.0f};
// The centre of the dim, relative to the card's root: with a height of 6 it covers y from 1.5 to
// 7.5.
constexpr Vector2 SUMMON_DIM_POS{0.0f, 4.5f};
constexpr float METEOR_SIZE = 1.0f;

// Sizes come in as world units and the sprite wants pixels, so the 1.5 x 30 column becomes a 150 x
// 3000 sprite. Passing pixels here would make the sprite a hundred times too large.
std::shared_ptr<const Engine::Sprite> WorldSprite(const std::string& name, Vector2 size) {
    return std::make_shared<const Engine::Sprite>(
        Engine::Sprite{name, size.x * PIXELS_PER_UNIT, size.y * PIXELS_PER_UNIT});
}

Engine::SpriteRenderer* AddSprite(GameObject& object, const std::string& name, Vector2 size,
                                  Color color, int order = INDICATOR_ORDER) {
    auto* renderer = object.AddComponent<Engine::SpriteRenderer>();
    renderer->SetSprite(WorldSprite(name, size));
    renderer->SetColor(color);
    renderer->SetSortingOrder(order);
    return renderer;
}

// One sorting step above the area (101 against 100), so the bar stays visible where the band meets
// it.
GameObject* Bar(GameObject& root, const std::string& name) {
    GameObject* bar = GameObject::Create(name, &root);
    AddSprite(*bar, "Indicator_Bar", {BAR_LENGTH, BAR_THICKNESS}, BAR_COLOR, INDICATOR_ORDER + 1);
    return bar;
}

/// The trigger area's object: on the trigger layer, with its detector.
GameObject* Area(GameObject& root) {
    // No collider is added here, since its shape differs by card; the caller must add one as a
    // trigger to this same object, where the detector sits.
    GameObject* area = GameObject::Create("Indicator", &root);
    area->SetLayer(static_cast<int>(BattleLayer::Trigger));
    area->AddComponent<IndicatorDetector>();
    return area;
}

/// A unit square that the bars style stretches over the band between the bars.
void BandArea(GameObject& root) {
    GameObject* area = Area(root);
    // Collider and sprite share one object and the same 1 x 1 size, so a single scale stretches
    // both alike and the band shown is the band that detects.
    area->AddComponent<Engine::BoxCollider2D>(Vector2{1.0f, 1.0f}, Vector2{}, true);
    AddSprite(*area, "Indicator_Band", {1.0f, 1.0f}, AREA_COLOR);
}

// Both colliders go on the one area object, so one detector serves the whole cross. The two
// sprites need a child each, because a renderer holds one sprite.
void CrossArea(GameObject& root) {
    GameObject* area = Area(root);
    area->AddComponent<Engine::BoxCollider2D>(Vector2{CROSS_ARM, CROSS_WIDTH}, Vector2{}, true);
    area->AddComponent<Engine::BoxCollider2D>(Vector2{CROSS_WIDTH, CROSS_ARM}, Vector2{}, true);
    AddSprite(*GameObject::Create("Across", area), "Indicator_Cross", {CROSS_ARM, CROSS_WIDTH},
              AREA_COLOR);
    AddSprite(*GameObject::Create("Down", area), "Indicator_Cross", {CROSS_WIDTH, CROSS_ARM},
              AREA_COLOR);
}

// Collider and sprite get the same size, so the box shown is the box that detects. The renderer is
// returned for a card that keeps it; others may ignore it.
Engine::SpriteRenderer* BoxArea(GameObject& root, const std::string& sprite, Vector2 size) {
    GameObject* area = Area(root);
    area->AddComponent<Engine::BoxCollider2D>(size, Vector2{}, true);
    return AddSprite(*area, sprite, size, AREA_COLOR);
}

// Callers must name T, because it can't be deduced from a lambda passed as a std::function.
// `build` is captured by value, so the callback still owns it after this call returns.
template <typename T>
Engine::Result<void> RegisterItemSkill(Engine::Assets& assets, const std::string& key,
                                       std::function<void(GameObject&, T&)> build) {
    return assets.RegisterTemplate(key, [build](GameObject& root) {
        // The component comes before `build`, which takes it by reference and fills in its fields.
        T* skill = root.AddComponent<T>();
        build(root, *skill);
    });
}

// ---- the hand, in canvas units of the 1080 x 1920 reference screen -----------------------

constexpr float HUD_HEIGHT = 420.0f;
// The hand and the two strips above it fill the HUD exactly: 290 + 70 + 50 and two gaps of 5 make
// 420. Raising one height without HUD_HEIGHT makes the strips run into the hand.
constexpr float HAND_HEIGHT = 290.0f;
constexpr float PASSIVE_HEIGHT = 70.0f;
constexpr float PROGRESS_HEIGHT = 50.0f;
constexpr Vector2 COST_SIZE{170.0f, 250.0f};
constexpr Vector2 COST_POINT{105.0f, 145.0f};
constexpr int SLOT_COUNT = 3;
constexpr Vector2 SLOT_SIZE{210.0f, 270.0f};
// The slot centres fall at 310, 540 and 770, so the 210-wide cards run from 205 to 875 with gaps
// of 20. The cost gauge ends at 190 and the preview starts at 887; a fourth slot, centred at 1000,
// would overlap the preview.
constexpr float FIRST_SLOT_X = 310.0f;
constexpr float SLOT_STEP = 230.0f;
// Half of HAND_HEIGHT, which centres the 270-high card and leaves 10 units above and below it.
constexpr float SLOT_Y = 145.0f;
constexpr Vector2 NEXT_SIZE{150.0f, 190.0f};
constexpr Vector2 NEXT_POINT{962.0f, 120.0f};
constexpr Color HUD_COLOR{0.07f, 0.08f, 0.11f, 0.92f};
constexpr Color DIM_UI_COLOR{0.0f, 0.0f, 0.0f, 0.55f};
constexpr Color COST_TEXT_COLOR{1.0f, 1.0f, 1.0f, 1.0f};

/// A child of `size` centred at `point` of its parent's rectangle (origin bottom-left).
GameObject* At(GameObject& parent, const std::string& name, Vector2 size, Vector2 point) {
    // Both anchors sit on the parent's bottom-left corner, so `size` is absolute and does not
    // follow the parent's size.
    return Kit::Child(parent, name, {0.0f, 0.0f}, {0.0f, 0.0f}, size, point);
}

/// An image filling its parent less `inset` on each side.
Engine::Image* Inset(GameObject& parent, const std::string& name, float inset, Color color,
                     bool raycast = false) {
    // With the anchors on opposite corners the size is relative to the parent, hence the negative
    // value: an inset of 14 in a 210 x 270 card gives -28 on each axis, an image of 182 x 242.
    GameObject* object =
        Kit::Child(parent, name, {0.0f, 0.0f}, {1.0f, 1.0f}, {-2.0f * inset, -2.0f * inset}, {});
    return Kit::AddImage(*object, color, raycast);
}

// Pinned to the parent's top-left corner: a 60 x 60 box centred 34 in from both edges, which
// leaves a margin of 4. The text starts empty.
Engine::Text* CostText(GameObject& parent) {
    GameObject* object =
        Kit::Child(parent, "TXT_Cost", {0.0f, 1.0f}, {0.0f, 1.0f}, {60.0f, 60.0f}, {34.0f, -34.0f});
    Engine::Text* text = Kit::AddText(*object, "", 44, Engine::TextAnchor::MiddleCenter);
    text->SetColor(COST_TEXT_COLOR);
    return text;
}

}  // namespace

// Stops at the first template that can't be registered and returns its error; nothing here takes
// back the ones registered before it.
Engine::Result<void> CardTemplates::Register(Engine::Assets& assets) {
    // Bars: the band between two bars (every unit on the screen above the hand).
    auto bars = [](GameObject& root, auto& skill) {
        // `skill` is an auto parameter so that one body serves the seven bar cards, whose classes
        // differ but share these two field names.
        skill._upIndicator = Bar(root, "UpIndicator");
        skill._downIndicator = Bar(root, "DownIndicator");
        BandArea(root);
    };

    // `bars` is captured by value in each callback, because the local is gone once Register
    // returns.
    if (auto made = RegisterItemSkill<ItemSkill_Adrenaline>(
            assets, "ItemSkill_Adrenaline",
            [bars](GameObject& root, ItemSkill_Adrenaline& skill) { bars(root, skill); });
        !made)
        return made;
    if (auto made = RegisterItemSkill<ItemSkill_Advance>(
            assets, "ItemSkill_Advance",
            [bars](GameObject& root, ItemSkill_Advance& skill) { bars(root, skill); });
        !made)
        return made;
    if (auto made = RegisterItemSkill<ItemSkill_WoollyArmor>(
            assets, "ItemSkill_WoollyArmor",
            [bars](GameObject& root, ItemSkill_WoollyArmor& skill) { bars(root, skill); });
        !made)
        return made;
    if (auto made = RegisterItemSkill<ItemSkill_Blizzard>(
            assets, "ItemSkill_Blizzard",
            [bars](GameObject& root, ItemSkill_Blizzard& skill) { bars(root, skill); });
        !made)
        return made;
    if (auto made = RegisterItemSkill<ItemSkill_Charm>(
            assets, "ItemSkill_Charm",
            [bars](GameObject& root, ItemSkill_Charm& skill) { bars(root, skill); });
        !made)
        return made;
    // The card itself aims with the same band as the others; the falling object has its own
    // template further down.
    if (auto made = RegisterItemSkill<ItemSkill_Meteor>(
            assets, "ItemSkill_Meteor",
            [bars](GameObject& root, ItemSkill_Meteor& skill) { bars(root, skill); });
        !made)
        return made;
    if (auto made = RegisterItemSkill<ItemSkill_EarthQuake>(
            assets, "ItemSkill_EarthQuake",
            [bars](GameObject& root, ItemSkill_EarthQuake& skill) { bars(root, skill); });
        !made)
        return made;

    // Points: an area that follows the finger.
    if (auto made = RegisterItemSkill<ItemSkill_CrossBomb>(
            assets, "ItemSkill_CrossBomb",
            [](GameObject& root, ItemSkill_CrossBomb&) { CrossArea(root); });
        !made)
        return made;
    if (auto made = RegisterItemSkill<ItemSkill_Thorn>(assets, "ItemSkill_Thorn",
                                                       [](GameObject& root, ItemSkill_Thorn&) {
                                                           // Both flags are off: fallen units are not listed,
                                                           // and the area isn't limited to minions. The same
                                                           // holds for the other round cards below.
                                                           BuildIndicatorArea(root, THORN_RADIUS,
                                                                              false, false);
                                                       });
        !made)
        return made;
    if (auto made = RegisterItemSkill<ItemSkill_Vine>(assets, "ItemSkill_Vine",
                                                      [](GameObject& root, ItemSkill_Vine&) {
                                                          BuildIndicatorArea(root, AREA_RADIUS,
                                                                             false, false);
                                                      });
        !made)
        return made;
    if (auto made = RegisterItemSkill<ItemSkill_Silence>(assets, "ItemSkill_Silence",
                                                         [](GameObject& root, ItemSkill_Silence&) {
                                                             BuildIndicatorArea(root, AREA_RADIUS,
                                                                                false, false);
                                                         });
        !made)
        return made;
    if (auto made = RegisterItemSkill<ItemSkill_Paralysis>(
            assets, "ItemSkill_Paralysis",
            [](GameObject& root, ItemSkill_Paralysis&) {
                BuildIndicatorArea(root, AREA_RADIUS, false, false);
            });
        !made)
        return made;
    if (auto made = RegisterItemSkill<ItemSkill_Thunderbolt>(
            assets, "ItemSkill_Thunderbolt",
            [](GameObject& root, ItemSkill_Thunderbolt&) {
                BuildIndicatorArea(root, AREA_RADIUS, false, false);
            });
        !made)
        return made;

    // A row across the field and a column up it.
    if (auto made = RegisterItemSkill<ItemSkill_WaterCannon>(
            assets, "ItemSkill_WaterCannon",
            [](GameObject& root, ItemSkill_WaterCannon& skill) {
                // The skill keeps the renderer of its band; the wave card below drops the one it
                // gets.
                skill._indicatorSpriteRenderer = BoxArea(root, "Indicator_Row", CANNON_BAND);
            });
        !made)
        return made;
    if (auto made = RegisterItemSkill<ItemSkill_WaterWave>(
            assets, "ItemSkill_WaterWave",
            [](GameObject& root, ItemSkill_WaterWave&) {
                // Centred on the area's object, the column reaches 15 units up and 15 down.
                BoxArea(root, "Indicator_Column", WAVE_COLUMN);
            });
        !made)
        return made;

    // The summoning card: no area, a dim where summons may not land.
    if (auto made = RegisterItemSkill<Create_Character>(
            assets, "ItemSkill_Create_Character",
            [](GameObject& root, Create_Character& skill) {
                // Built without Area, so this card has no trigger and no detector; the dim only
                // shows something.
                GameObject* dim = GameObject::Create("Dim", &root);
                dim->transform()->SetLocalPosition({SUMMON_DIM_POS.x, SUMMON_DIM_POS.y, 0.0f});
                skill._dim = AddSprite(*dim, "Summon_Dim", SUMMON_DIM_SIZE, DIM_COLOR);
                // The same constant goes into the transform and the skill's field, so the dim
                // starts where the skill takes it to be.
                skill._dimPos = SUMMON_DIM_POS;
            });
        !made)
        return made;

    // What the cards send onto the field.
    if (auto made = assets.RegisterTemplate(ItemSkill_Meteor::PrefabKey,
                                            [](GameObject& root) {
                                                // Drawn at order 102, above both the area (100) and
                                                // the bars (101).
                                                root.AddComponent<Meteor>();
                                                AddSprite(root, ItemSkill_Meteor::PrefabKey,
                                                          {METEOR_SIZE, METEOR_SIZE},
                                                          Color::White(), INDICATOR_ORDER + 2);
                                            });
        !made)
        return made;
    // The last registration's result is the result of the whole call, since the earlier failures
    // have already returned.
    return assets.RegisterTemplate(ItemSkill_WaterWave::PrefabKey, [](GameObject& root) {
        root.SetLayer(static_cast<int>(BattleLayer::Trigger));
        // Trigger and sprite share WAVE_BODY, so the wave touches what it is seen to touch. The
        // collider sits on the root, beside the WaterWave component.
        root.AddComponent<Engine::BoxCollider2D>(WAVE_BODY, Vector2{}, true);
        root.AddComponent<WaterWave>();
        AddSprite(root, ItemSkill_WaterWave::PrefabKey, WAVE_BODY, {0.4f, 0.7f, 1.0f, 0.9f},
                  INDICATOR_ORDER + 2);
    });
}

IndicatorDetector* CardTemplates::BuildIndicatorArea(Engine::GameObject& parent, float radius,
                                                     bool detectDead, bool onlyMinions) {
    GameObject* area = Area(parent);
    area->AddComponent<Engine::CircleCollider2D>(radius, Vector2{}, true);
    // A sprite takes its full width and the collider its radius, so a radius of 1.8 needs a sprite
    // of 3.6 x 3.6 to match.
    AddSprite(*area, "Indicator_Circle", {radius * 2.0f, radius * 2.0f}, AREA_COLOR);
    // Area has already added the detector, so it is looked up here; adding one would leave two on
    // the object, with the flags set on just one of them.
    auto* detector = area->GetComponent<IndicatorDetector>();
    detector->_detectDead = detectDead;
    detector->_onlyMinions = onlyMinions;
    return detector;
}

// The returned component belongs to the object tree under `parent`; the caller gets a pointer to
// it, not ownership.
InGameBottomUI* CardTemplates::BuildBottomUI(Engine::GameObject& parent) {
    GameObject* hud = GameObject::Create("InGameBottomUI", &parent);
    // Stretched over the parent's width and anchored to its bottom edge. The centre is raised by
    // half the height, 210, so the lower edge is flush with the parent's.
    Kit::AddRect(*hud, {0.0f, 0.0f}, {1.0f, 0.0f}, {0.0f, HUD_HEIGHT}, {0.0f, HUD_HEIGHT * 0.5f});
    // The panel is the HUD's own image, so an aimed card (its first child) draws over it.
    Kit::AddImage(*hud, HUD_COLOR, false);
    auto* bottom = hud->AddComponent<InGameBottomUI>();

    // Hung from the HUD's top edge: the strip spans 5 to 75 below it, and the width of -40 leaves
    // 20 free on each side.
    GameObject* passive =
        Kit::Child(*hud, "PassiveCardInfo", {0.0f, 1.0f}, {1.0f, 1.0f}, {-40.0f, PASSIVE_HEIGHT},
                   {0.0f, -PASSIVE_HEIGHT * 0.5f - 5.0f});
    bottom->_inGamePassiveCardInfo = PassiveCardTemplates::BuildPassiveCardInfo(*passive);
    // Sits below the passive strip, from 80 to 130 under the HUD's top edge, which is where the
    // hand begins (420 - 130 = 290).
    GameObject* progress =
        Kit::Child(*hud, "StageProgress", {0.0f, 1.0f}, {1.0f, 1.0f}, {-40.0f, PROGRESS_HEIGHT},
                   {0.0f, -PASSIVE_HEIGHT - PROGRESS_HEIGHT * 0.5f - 10.0f});
    bottom->_inGameStageProgress = HudTemplates::BuildStageProgress(*progress);

    GameObject* hand = Kit::Child(*hud, "Hand", {0.0f, 0.0f}, {1.0f, 0.0f}, {0.0f, HAND_HEIGHT},
                                  {0.0f, HAND_HEIGHT * 0.5f});
    auto* input = hand->AddComponent<InGameSkillInput>();
    bottom->_inGameSkillInput = input;
    input->_costInfo = HudTemplates::BuildCostInfo(*At(*hand, "CostInfo", COST_SIZE, COST_POINT));

    // Made once outside the loop, so the slots share the same two sprites.
    auto disabledFrame = std::make_shared<const Engine::Sprite>(
        Engine::Sprite{"Frame_Disable", SLOT_SIZE.x, SLOT_SIZE.y});
    auto lock = std::make_shared<const Engine::Sprite>(Engine::Sprite{"Icon_Lock", 80.0f, 80.0f});
    for (int i = 0; i < SLOT_COUNT; ++i) {
        // The holder keeps the slot's place in the hand. The card is a separate child, so it can
        // be moved under the HUD while it is aimed and still has a parent to return to.
        GameObject* holder = At(*hand, "SkillSlot_" + std::to_string(i), SLOT_SIZE,
                                {FIRST_SLOT_X + SLOT_STEP * static_cast<float>(i), SLOT_Y});
        GameObject* card = Kit::Centred(*holder, "SkillSlot", SLOT_SIZE);
        auto* slot = card->AddComponent<InGameSkillSlot>();
        // The group sits on the card itself, so it covers the whole content below.
        slot->_canvasGroup = card->AddComponent<Engine::CanvasGroup>();
        slot->_initParent = holder->transform();
        slot->_dragParent = hud->transform();
        slot->_input = input;
        // The shake moves the card's looks, not the card, which the aim places.
        GameObject* content = Kit::Stretched(*card, "Content");
        slot->_shakeEffect = content->AddComponent<UI::UIShakeEffect>();
        // The frame is the one image of the card that takes touches: with no inset it covers the
        // full 210 x 270, and the images over it let the finger through. Turning this flag off
        // would leave the card's images deaf to touch.
        slot->_frameImg = Inset(*content, "IMG_Frame", 0.0f, Color::White(), true);
        slot->_maskImg = Inset(*content, "IMG_Mask", 14.0f, Color::White());
        slot->_iconImg = Inset(*content, "IMG_Icon", 26.0f, Color::White());
        slot->_costText = CostText(*content);
        // Frame, mask, icon, cost, dim and lock are created from back to front, so the dim darkens
        // the art and the cost, while the lock stays bright on top. Keep this order when adding a
        // part.
        GameObject* dim = Kit::Stretched(*content, "IMG_Dim");
        Kit::AddImage(*dim, DIM_UI_COLOR, false);
        slot->_dim = dim;
        Engine::Image* lockImage = Kit::AddImage(
            *Kit::Centred(*content, "IMG_Lock", {80.0f, 80.0f}), Color::White(), false);
        lockImage->SetSprite(lock);
        slot->_lockImg = lockImage;
        slot->_disableFrameSprite = disabledFrame;
        // Added from left to right, so the index in the list matches the number in the holder's
        // name.
        input->_slots.emplace_back(slot);
    }

    // The preview sits straight in the hand without a holder, and none of its images takes
    // touches, so it can't be picked up like a slot's card.
    GameObject* nextObject = At(*hand, "NextSlot", NEXT_SIZE, NEXT_POINT);
    auto* next = nextObject->AddComponent<InGameSkillNextSlot>();
    next->_rectTransform = nextObject->GetComponent<Engine::RectTransform>();
    next->_canvasGroup = nextObject->AddComponent<Engine::CanvasGroup>();
    next->_frameImg = Inset(*nextObject, "IMG_Frame", 0.0f, Color::White());
    next->_maskImg = Inset(*nextObject, "IMG_Mask", 10.0f, Color::White());
    next->_iconImg = Inset(*nextObject, "IMG_Icon", 18.0f, Color::White());
    next->_costText = CostText(*nextObject);
    // A child of the hand and not of the preview, so the preview's canvas group has no effect on
    // it. Its centre is at 120 + 95 + 24 = 239, which leaves 4 units between the card's top (215)
    // and the 40-high label.
    Engine::Text* label =
        Kit::AddText(*Kit::Child(*hand, "TXT_Next", {0.0f, 0.0f}, {0.0f, 0.0f}, {150.0f, 40.0f},
                                 {NEXT_POINT.x, NEXT_POINT.y + NEXT_SIZE.y * 0.5f + 24.0f}),
                     "NEXT", 30, Engine::TextAnchor::MiddleCenter);
    label->SetColor({0.8f, 0.82f, 0.88f, 1.0f});
    input->_nextSlot = next;
    return bottom;
}

}  // namespace Quillmoor::InGame
