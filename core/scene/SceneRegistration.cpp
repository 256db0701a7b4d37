/*
 * Describes the scene-change objects in code. The two builders become asset templates, and the
 * loading scene is a callback that creates its loader object. RegisterSceneAssets performs both
 * registrations.
 */
#include "core/scene/SceneRegistration.h"

#include "core/scene/SceneLoader.h"
#include "core/scene/SceneProgress_RotateCircle.h"
#include "core/scene/SceneTransitionFX_FadeInOut.h"
#include "core/ui/UIRotateEffect.h"
#include "core/ui/templates/TemplateKit.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace Quillmoor::System {

namespace {

using namespace UI::TemplateKit;

void BuildFadeInOut(Engine::GameObject& root) {
    auto* canvas = root.AddComponent<Engine::Canvas>();
    canvas->SetRenderMode(Engine::Canvas::RenderMode::ScreenSpaceOverlay);
    canvas->SetSortingOrder(TRANSITION_SORTING_ORDER);
    // Alpha 0 keeps a new instance from blacking out the screen before its fade begins.
    auto* dim = AddImage(*Stretched(root, "Dim"), Engine::Color::Black().WithAlpha(0.0f));
    auto* fx = root.AddComponent<SceneTransitionFX_FadeInOut>();
    // The effect works on the dim image, so that has to exist first.
    fx->SetDim(dim);
    fx->SetDurations(0.25f, 0.5f);
}

void BuildRotateCircle(Engine::GameObject& root) {
    Stretch(root);
    Engine::GameObject* circle = Centred(root, "Circle", {120.0f, 120.0f});
    AddImage(*circle, Engine::Color::White());
    circle->AddComponent<UI::UIRotateEffect>()->SetRotateSpeed(1.0f);
    root.AddComponent<SceneProgress_RotateCircle>();
}

}  // namespace

Engine::Result<void> RegisterSceneTemplates(Engine::Assets& assets) {
    // A failure here returns at once, leaving the rotating view unregistered.
    if (auto fade =
            assets.RegisterTemplate(SceneTransitionFX_FadeInOut::TEMPLATE_KEY, BuildFadeInOut);
        !fade)
        return fade;
    return assets.RegisterTemplate(SceneProgress_RotateCircle::TEMPLATE_KEY, BuildRotateCircle);
}

void RegisterLoadingScene() {
    // Without this component, a change to the loading scene ends in
    // SceneManager::EndOrphanedHandOver.
    Engine::SceneManager::RegisterScene(SceneLoader::LOADING_SCENE_NAME, [](Engine::Scene&) {
        Engine::GameObject::Create("SceneLoader")->AddComponent<SceneLoader>();
    });
}

Engine::Result<void> RegisterSceneAssets(Engine::Assets& assets) {
    auto templates = RegisterSceneTemplates(assets);
    // Runs even when the templates failed; the returned result reports on the templates alone.
    RegisterLoadingScene();
    return templates;
}

}  // namespace Quillmoor::System
