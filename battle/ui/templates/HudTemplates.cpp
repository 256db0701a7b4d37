/*
 * Builds the battle HUD's object trees in code and fills in the private references of their views.
 * Register hands two templates to the asset store, the damage number and the card slot; the other
 * public builders attach a tree to the given object and return its view. No builder starts its
 * view: texts, fills and sprites set here are a resting look until the view's own methods run.
 * Animation clips find child objects by name, so the names given in the builders and the paths in
 * the clips must change together.
 */
#include "battle/ui/templates/HudTemplates.h"

#include <string>

#include "battle/ui/HPBarView.h"
#include "battle/ui/HeroInfo.h"
#include "battle/ui/InGameCostInfo.h"
#include "battle/ui/InGameDamageBase.h"
#include "battle/ui/InGameDefaultSlot.h"
#include "battle/ui/InGameGoldView.h"
#include "battle/ui/InGameSkillInfo.h"
#include "battle/ui/InGameStageProgress.h"
#include "battle/ui/InGameTopUI.h"
#include "battle/ui/StageInfoSlot.h"
#include "battle/ui/templates/HudTemplateKit.h"
#include "core/ui/UIShakeEffect.h"
#include "core/ui/templates/TemplateKit.h"
#include "engine/GameObject.h"
#include "engine/anim/Animator.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/SpriteRenderer.h"
#include "engine/ui/Text.h"

namespace Quillmoor::InGame {

namespace {

using namespace UI::TemplateKit;
using Engine::AnimatedProperty;
using Engine::Color;
using Engine::TextAnchor;
using Engine::Vector2;

const Color PANEL{0.10f, 0.11f, 0.15f, 0.92f};
const Color TRACK{0.16f, 0.17f, 0.22f, 0.95f};
const Color DARK_INK{0.10f, 0.10f, 0.12f, 1.0f};
const Color GOLD{0.95f, 0.75f, 0.25f, 1.0f};

// HP bar, world units: a bar one unit wide and 0.2 high, its fill shrinking to the left.
constexpr float HP_BAR_WIDTH = 1.0f;
constexpr float HP_BAR_PIXELS = 100.0f;  // at 100 pixels per unit
constexpr int HP_BAR_SORTING_ORDER = 100;
constexpr float DAMAGE_POINT_HEIGHT = 0.35f;

// The stage's elite and boss waves get a marker on the progress bar.
constexpr int STAGE_WAVES = 15;
// Each number is divided by STAGE_WAVES to place its marker, so a wave above 15 would land beyond
// the bar's right end.
constexpr int MARKER_WAVES[] = {5, 10, 15};

Engine::Image* AddSpriteImage(Engine::GameObject& object, const std::string& sprite,
                              Color color = Color::White(), bool raycast = false) {
    Engine::Image* image = AddImage(object, color, raycast);
    image->SetSprite(HudTemplateKit::Sprite(sprite));
    return image;
}

// Adds an image drawn in part, empty and with fill origin 0. A caller that needs another start
// changes it afterwards, as the hero's HP and the cost gauge do.
Engine::Image* AddFill(Engine::GameObject& object, Color color, Engine::Image::FillMethod method) {
    Engine::Image* image = AddImage(object, color, false);
    image->SetType(Engine::Image::Type::Filled);
    image->SetFillMethod(method);
    image->SetFillOrigin(0);
    image->SetFillAmount(0.0f);
    return image;
}

// Makes a child box of `size`, shifted by `position` from the parent's centre, and puts the text
// on that child, so the parent's own layout is untouched.
Engine::Text* AddLabel(Engine::GameObject& parent, const std::string& name, Vector2 size,
                       Vector2 position, const std::string& text, int fontSize,
                       TextAnchor alignment = TextAnchor::MiddleCenter) {
    return AddText(*Centred(parent, name, size, position), text, fontSize, alignment);
}

std::shared_ptr<const Engine::AnimatorController> SkillInfoController() {
    // Built on the first call and then shared: each later tooltip gets the same controller.
    static const std::shared_ptr<const Engine::AnimatorController> controller = [] {
        using HudTemplateKit::Clip;
        // One key at scale 0. Being first in the controller's list makes this the default state,
        // so a new tooltip stays hidden until IsOn becomes true.
        auto hidden = Clip("UI_SkillInfo_Hidden", 0.0f, false,
                           {{"", AnimatedProperty::LocalScaleUniform, {{0.0f, 0.0f}}}});
        auto show =
            Clip("UI_SkillInfo_Show", 0.15f, false,
                 {{"", AnimatedProperty::LocalScaleUniform, {{0.0f, 0.0f}, {0.15f, 1.0f}}}});
        // Ends at scale 0 and does not loop, so a closed tooltip can rest in this state.
        auto hide = Clip("UI_SkillInfo_Hide", 0.1f, false,
                         {{"", AnimatedProperty::LocalScaleUniform, {{0.0f, 1.0f}, {0.1f, 0.0f}}}});
        auto made = HudTemplateKit::Controller("SkillInfo", {hidden, show, hide});
        made->AddParameter(InGameSkillInfo::IsOn, Engine::AnimatorParameterType::Bool, false);
        using Mode = Engine::AnimatorCondition::Mode;
        made->AddTransition(
            {"UI_SkillInfo_Hidden", "UI_SkillInfo_Show", {{InGameSkillInfo::IsOn, Mode::If}}});
        // Nothing leads back to Hidden, so Hide needs its own way to Show; without it the tooltip
        // would open only once.
        made->AddTransition(
            {"UI_SkillInfo_Hide", "UI_SkillInfo_Show", {{InGameSkillInfo::IsOn, Mode::If}}});
        made->AddTransition(
            {"UI_SkillInfo_Show", "UI_SkillInfo_Hide", {{InGameSkillInfo::IsOn, Mode::IfNot}}});
        return made;
    }();
    return controller;
}

// The controller has no parameters and no transition into drop, spend, no-cost or fever, so those
// states have to be played by name. Its transitions cover just the way back to idle.
std::shared_ptr<const Engine::AnimatorController> CostController() {
    static const std::shared_ptr<const Engine::AnimatorController> controller = [] {
        using HudTemplateKit::Clip;
        auto idle = Clip(InGameCostInfo::IDLE_STATE, 1.0f, true,
                         {{"", AnimatedProperty::LocalScaleUniform, {{0.0f, 1.0f}}}});
        // Drop swells to 1.15 and spend shrinks to 0.85. Both begin and end at scale 1, the value
        // idle holds, so the gauge does not jump when it returns to idle.
        auto drop = Clip(InGameCostInfo::DROP_STATE, 0.25f, false,
                         {{"",
                           AnimatedProperty::LocalScaleUniform,
                           {{0.0f, 1.0f}, {0.1f, 1.15f}, {0.25f, 1.0f}}}});
        auto spend = Clip(InGameCostInfo::SPEND_STATE, 0.25f, false,
                          {{"",
                            AnimatedProperty::LocalScaleUniform,
                            {{0.0f, 1.0f}, {0.1f, 0.85f}, {0.25f, 1.0f}}}});
        // Fades the number alone, not the gauge: the path is the child "TXT_Cost" made in
        // BuildCostInfo. Alpha ends at 1, so the number is fully visible again afterwards.
        auto noCost = Clip(InGameCostInfo::NO_COST_STATE, 0.3f, false,
                           {{"TXT_Cost",
                             AnimatedProperty::ColorAlpha,
                             {{0.0f, 1.0f}, {0.1f, 0.3f}, {0.3f, 1.0f}}}});
        // Pulses the "FeverTime" child, which BuildCostInfo leaves switched off; the clip changes
        // its scale and does not switch it on.
        auto fever = Clip(InGameCostInfo::FEVER_TIME_STATE, 0.6f, true,
                          {{"FeverTime",
                            AnimatedProperty::LocalScaleUniform,
                            {{0.0f, 1.0f}, {0.3f, 1.08f}, {0.6f, 1.0f}}}});
        auto made = HudTemplateKit::Controller("CostInfo", {idle, drop, spend, noCost, fever});
        // With no condition, the step back to idle waits for the whole clip: 0.25 s for drop and
        // spend, 0.3 s for no-cost. Fever is left out because it loops until another state is
        // played.
        for (const char* state : {InGameCostInfo::DROP_STATE, InGameCostInfo::SPEND_STATE,
                                  InGameCostInfo::NO_COST_STATE})
            made->AddTransition({state, InGameCostInfo::IDLE_STATE, {}, true, 1.0f});
        return made;
    }();
    return controller;
}

}  // namespace

Engine::Result<void> HudTemplates::Register(Engine::Assets& assets) {
    auto damage = assets.RegisterTemplate(DAMAGE_TEXT_KEY, [](Engine::GameObject& root) {
        AddRect(root, {240.0f, 90.0f});
        auto* view = root.AddComponent<InGameDamageBase>();
        view->_damageText =
            AddText(*Stretched(root, "TXT_Damage"), "0", 56, TextAnchor::MiddleCenter);
    });
    // The first failure ends the registration: its result goes to the caller and the slot template
    // is not registered.
    if (!damage)
        return damage;
    return assets.RegisterTemplate(DEFAULT_SLOT_KEY,
                                   [](Engine::GameObject& root) { BuildDefaultSlot(root); });
}

HPBarView* HudTemplates::BuildHPBar(Engine::GameObject& unit, float height) {
    Engine::GameObject* bar = Engine::GameObject::Create("HPBar", &unit);
    // The bar is a child of the unit, so `height` is measured from the unit's origin and the bar
    // moves with it.
    bar->transform()->SetLocalPosition({0.0f, height, 0.0f});
    auto* back = Engine::GameObject::Create("Back", bar)->AddComponent<Engine::SpriteRenderer>();
    // The back is 106 x 26 pixels and the fill 100 x 20, which leaves a rim of 3 pixels on each
    // side of a full bar.
    back->SetSprite(HudTemplateKit::Sprite("HPBar_Back", HP_BAR_PIXELS + 6.0f, 26.0f));
    back->SetColor({0.08f, 0.08f, 0.10f, 0.85f});
    back->SetSortingOrder(HP_BAR_SORTING_ORDER);
    // The fill's pivot is its left edge, so a shorter bar shrinks towards the left.
    Engine::GameObject* fillObject = Engine::GameObject::Create("Fill", bar);
    // With a width of 1 the left edge sits at x = -0.5, so a full bar spans -0.5 to 0.5 and is
    // centred over the unit.
    fillObject->transform()->SetLocalPosition({-HP_BAR_WIDTH / 2.0f, 0.0f, 0.0f});
    auto* fill = fillObject->AddComponent<Engine::SpriteRenderer>();
    fill->SetSprite(HudTemplateKit::Sprite("HPBar_Fill", HP_BAR_PIXELS, 20.0f, 0.0f, 0.5f));
    // One order above the back; with equal orders the back could cover the fill.
    fill->SetSortingOrder(HP_BAR_SORTING_ORDER + 1);
    Engine::GameObject* point = Engine::GameObject::Create("DamagePoint", bar);
    // Relative to the bar, not the unit: a bar at height 2 puts the damage point at 2.35.
    point->transform()->SetLocalPosition({0.0f, DAMAGE_POINT_HEIGHT, 0.0f});
    auto* view = bar->AddComponent<HPBarView>();
    view->_fill = fill;
    view->_damageCreatePoint = point->transform();
    return view;
}

InGameTopUI* HudTemplates::BuildTopUI(Engine::GameObject& parent) {
    Engine::GameObject* top =
        Child(parent, "TopUI", {0.0f, 1.0f}, {1.0f, 1.0f}, {0.0f, 220.0f}, {0.0f, -110.0f});
    // The strip spans the parent's width; it is 220 high with its centre 110 below the top edge,
    // so it ends flush with that edge.
    auto* topUI = top->AddComponent<InGameTopUI>();

    // Gold collected, at the top right.
    Engine::GameObject* goldObject =
        Child(*top, "GoldView", {1.0f, 0.5f}, {1.0f, 0.5f}, {300.0f, 96.0f}, {-190.0f, 20.0f});
    AddImage(*goldObject, PANEL, false);
    auto* gold = goldObject->AddComponent<InGameGoldView>();
    Engine::GameObject* icon = Centred(*goldObject, "IMG_Gold", {72.0f, 72.0f}, {-100.0f, 0.0f});
    AddSpriteImage(*icon, "UI_Icon_Gold", GOLD);
    // The view keeps the icon's transform rather than the panel's, so GoldIconTr gives the place
    // of the coin itself.
    gold->_goldIconTr = icon->transform();
    gold->_goldText = AddLabel(*goldObject, "TXT_Gold", {190.0f, 80.0f}, {40.0f, 0.0f}, "0", 48,
                               TextAnchor::MiddleLeft);
    topUI->_inGameGoldView = gold;

    // The card tooltip, under the top bar; hidden (scale 0) until a card is pressed.
    Engine::GameObject* infoObject =
        Child(*top, "SkillInfo", {0.5f, 0.0f}, {0.5f, 0.0f}, {900.0f, 230.0f}, {0.0f, -140.0f});
    // The box is anchored to the strip's bottom edge: its centre is 140 below and it is 230 high,
    // which leaves a gap of 25.
    AddImage(*infoObject, PANEL, false);
    auto* info = infoObject->AddComponent<InGameSkillInfo>();
    // The icon has no sprite and the two texts are empty until SetData fills them.
    info->_icon = AddImage(*Centred(*infoObject, "IMG_Icon", {170.0f, 170.0f}, {-340.0f, 0.0f}),
                           Color::White(), false);
    info->_nameText = AddLabel(*infoObject, "TXT_Name", {640.0f, 60.0f}, {100.0f, 60.0f}, "", 44,
                               TextAnchor::MiddleLeft);
    info->_descText = AddLabel(*infoObject, "TXT_Desc", {640.0f, 110.0f}, {100.0f, -35.0f}, "", 32,
                               TextAnchor::UpperLeft);
    // The animator sits on the tooltip's own object because the clips scale the path "", which
    // means the object holding the animator.
    info->_animator = infoObject->AddComponent<Engine::Animator>(SkillInfoController());
    // Scale 0 is also set directly, so the box is already hidden before the animator first applies
    // its default state.
    infoObject->transform()->SetLocalScale(Engine::Vector3::Zero());
    topUI->_inGameSkillInfo = info;
    return topUI;
}

HeroInfo* HudTemplates::BuildHeroInfo(Engine::GameObject& parent) {
    // A point that follows the hero's feet; the parts hang around it.
    Engine::GameObject* root = Centred(parent, "HeroInfo", {10.0f, 10.0f});
    auto* info = root->AddComponent<HeroInfo>();

    // Each track is made before its fill so that the fill is drawn over it. The HP track is 6
    // units larger both ways, a rim of 3 on each side.
    AddImage(*Centred(*root, "HPBack", {176.0f, 24.0f}, {20.0f, -40.0f}), TRACK, false);
    info->_hpFill = AddFill(*Centred(*root, "IMG_HP", {170.0f, 18.0f}, {20.0f, -40.0f}),
                            {0.30f, 0.85f, 0.35f, 1.0f}, Engine::Image::FillMethod::Horizontal);
    // AddFill leaves a fill empty; a hero starts with full HP, while the experience fill keeps the
    // empty start.
    info->_hpFill->SetFillAmount(1.0f);
    AddImage(*Centred(*root, "ExpBack", {176.0f, 14.0f}, {20.0f, -62.0f}), TRACK, false);
    info->_expFill = AddFill(*Centred(*root, "IMG_Exp", {170.0f, 10.0f}, {20.0f, -62.0f}),
                             {0.35f, 0.60f, 1.0f, 1.0f}, Engine::Image::FillMethod::Horizontal);

    Engine::GameObject* level = Centred(*root, "Level", {56.0f, 56.0f}, {-96.0f, -50.0f});
    AddImage(*level, GOLD, false);
    info->_levelText = AddText(*Stretched(*level, "TXT_Level"), "1", 34, TextAnchor::MiddleCenter);
    info->_levelText->SetColor(DARK_INK);

    // The speech bubble, above the hero's head; shown while a line is printed.
    Engine::GameObject* bubble = Centred(*root, "SpeechBubble", {560.0f, 130.0f}, {0.0f, 200.0f});
    AddImage(*bubble, {0.97f, 0.96f, 0.92f, 0.95f}, false);
    info->_speechBubbleCanvasGroup = bubble->AddComponent<Engine::CanvasGroup>();
    // The bubble can lie over other things on the screen, so its group lets touches through to
    // what is behind it.
    info->_speechBubbleCanvasGroup->SetBlocksRaycasts(false);
    Engine::Text* line =
        AddText(*Stretched(*bubble, "TXT_Speech"), "", 34, TextAnchor::MiddleCenter);
    line->SetColor(DARK_INK);
    info->_speechBubbleText = line;
    bubble->SetActive(false);

    // The battle's delayed start switches it on.
    root->SetActive(false);
    return info;
}

InGameStageProgress* HudTemplates::BuildStageProgress(Engine::GameObject& parent) {
    constexpr Vector2 SIZE{960.0f, 72.0f};
    Engine::GameObject* root =
        Child(parent, "StageProgress", {0.5f, 1.0f}, {0.5f, 1.0f}, SIZE, {0.0f, -50.0f});
    auto* progress = root->AddComponent<InGameStageProgress>();

    // A bar that shows, not a control: no handle and no touches.
    Engine::GameObject* sliderObject = Centred(*root, "Slider", {SIZE.x, 26.0f}, {0.0f, -14.0f});
    auto* slider = sliderObject->AddComponent<Engine::Slider>();
    AddImage(*Stretched(*sliderObject, "Background"), TRACK, false);
    Engine::GameObject* fill =
        Child(*Stretched(*sliderObject, "Fill Area"), "Fill", {0.0f, 0.0f}, {0.0f, 1.0f}, {}, {});
    AddImage(*fill, GOLD, false);
    slider->SetInteractable(false);
    // The range 0 to 1 matches the score / MaxScore ratio that UpdateScore passes in.
    slider->SetMinValue(0.0f);
    slider->SetMaxValue(1.0f);
    // The slider stretches this rect as its value rises; its anchors start with no width at the
    // left edge, which is the empty bar.
    slider->SetFillRect(fill->GetComponent<Engine::RectTransform>());
    slider->SetValue(0.0f);
    progress->_slider = slider;
    progress->_scoreText = AddLabel(*root, "TXT_Score", {240.0f, 40.0f}, {0.0f, 22.0f}, "0m", 34);

    for (int wave : MARKER_WAVES) {
        // Waves 5, 10 and 15 give x = -160, 160 and 480 from the centre, so the last marker stands
        // at the bar's right end. The cast matters: in integers 5 / 15 and 10 / 15 are both 0, and
        // those markers would fall on the left end.
        const float x = SIZE.x * (static_cast<float>(wave) / STAGE_WAVES - 0.5f);
        Engine::GameObject* markerObject =
            Centred(*root, "StageInfo_" + std::to_string(wave), {60.0f, 60.0f}, {x, -14.0f});
        auto* marker = markerObject->AddComponent<StageInfoSlot>();
        // Setup compares the current wave with this number; left at its default 0, the marker
        // would show as cleared from wave 1 on.
        marker->_waveNumber = wave;
        // The three images share the marker's box and all start active; the first Setup, reached
        // through InGameStageProgress::Initialize, leaves one of them showing.
        marker->_clearImg = Stretched(*markerObject, "IMG_Clear");
        AddSpriteImage(*marker->_clearImg, "UI_Stage_Clear", {0.35f, 0.80f, 0.45f, 1.0f});
        marker->_eliteImg = Stretched(*markerObject, "IMG_Elite");
        AddSpriteImage(*marker->_eliteImg, "UI_Stage_Elite", {0.85f, 0.55f, 0.95f, 1.0f});
        marker->_bossImg = Stretched(*markerObject, "IMG_Boss");
        AddSpriteImage(*marker->_bossImg, "UI_Stage_Boss", {0.95f, 0.30f, 0.25f, 1.0f});
        // SetStageInfoSlots walks this list, so a marker that is not added here would not follow
        // the wave.
        progress->_stageInfoSlots.push_back(marker);
    }
    return progress;
}

InGameCostInfo* HudTemplates::BuildCostInfo(Engine::GameObject& parent) {
    constexpr Vector2 SIZE{200.0f, 200.0f};
    Engine::GameObject* root = Centred(parent, "CostInfo", SIZE);
    auto* cost = root->AddComponent<InGameCostInfo>();
    // The fever mark stands behind the gauge as a glowing rim.
    Engine::GameObject* fever = Centred(*root, "FeverTime", {236.0f, 236.0f});
    // Made before the other parts so that they are drawn over it: 236 against the gauge's 200
    // leaves 18 units showing on each side.
    AddImage(*fever, {1.0f, 0.55f, 0.15f, 0.95f}, false);
    AddLabel(*fever, "TXT_Fever", {200.0f, 36.0f}, {0.0f, -100.0f}, "FEVER", 28)
        ->SetColor(DARK_INK);
    fever->SetActive(false);
    cost->_feverTimeEffect = fever;
    AddImage(*Stretched(*root, "Back"), TRACK, false);
    Engine::Image* fill = AddFill(*Centred(*root, "IMG_Fill", {176.0f, 176.0f}),
                                  {0.35f, 0.70f, 1.0f, 1.0f}, Engine::Image::FillMethod::Radial360);
    fill->SetFillOrigin(2);  // from the top, clockwise
    cost->_fillImage = fill;
    // Covers the middle of the fill, so 23 units of it stay visible on each side: (176 - 130) / 2.
    // The number is made after it and stays on top.
    AddImage(*Centred(*root, "Face", {130.0f, 130.0f}), TRACK, false);
    cost->_costText = AddText(*Stretched(*root, "TXT_Cost"), "0", 84, TextAnchor::MiddleCenter);
    auto* shake = root->AddComponent<UI::UIShakeEffect>();
    shake->shakeAmount = 14.0f;
    // Sideways only: the y part is 0.
    shake->shakeDir = {1.0f, 0.0f};
    cost->_shake = shake;
    // It must sit on the root: the pulses scale the path "", and "TXT_Cost" and "FeverTime" are
    // looked up as the root's children.
    cost->_animator = root->AddComponent<Engine::Animator>(CostController());
    return cost;
}

// Builds on the given object instead of making a child, which lets Register use it directly as the
// body of the slot template.
InGameDefaultSlot* HudTemplates::BuildDefaultSlot(Engine::GameObject& root) {
    AddRect(root, {110.0f, 110.0f});
    auto* slot = root.AddComponent<InGameDefaultSlot>();
    // A first frame to look at; Setup replaces it with the frame of the card's grade.
    slot->_frameImg = AddSpriteImage(*Stretched(root, "IMG_Frame"), "Frame_Slot_1");
    slot->_iconImg = AddImage(*Centred(root, "IMG_Icon", {80.0f, 80.0f}), Color::White(), false);
    // A card sprite that is not square keeps its proportions inside the 80 x 80 box instead of
    // being stretched to fill it.
    slot->_iconImg->SetPreserveAspect(true);
    return slot;
}

}  // namespace Quillmoor::InGame
