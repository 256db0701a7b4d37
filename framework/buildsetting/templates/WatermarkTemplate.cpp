/*
 * Registers the function that builds the watermark object: a canvas on the root, a child text
 * line, and the Watermark component that refers to that line.
 */
#include "framework/buildsetting/templates/WatermarkTemplate.h"

#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/buildsetting/Watermark.h"

namespace TamselFramework::BuildSetting {
namespace {

constexpr int SORTING_ORDER = 32000;

}  // namespace

Engine::Result<void> RegisterWatermarkTemplate(Engine::Assets& assets) {
    return assets.RegisterTemplate(Watermark::TEMPLATE_NAME, [](Engine::GameObject& root) {
        // An overlay above every screen, the line at the bottom-left corner.
        auto* canvas = root.AddComponent<Engine::Canvas>();
        canvas->SetSortingOrder(SORTING_ORDER);
        auto* info = Engine::GameObject::Create("TXT_Info", &root);
        auto* rect = info->AddComponent<Engine::RectTransform>();
        // Anchors and pivot all sit at the lower-left corner, so the 16, 16 offset places the
        // line's own corner: it spans 16 to 616 across and 16 to 56 up.
        rect->SetAnchorMin({0.0f, 0.0f});
        rect->SetAnchorMax({0.0f, 0.0f});
        rect->SetPivot({0.0f, 0.0f});
        rect->SetSizeDelta({600.0f, 40.0f});
        rect->SetAnchoredPosition({16.0f, 16.0f});
        auto* text = info->AddComponent<Engine::Text>();
        text->SetFontSize(24);
        text->SetAlignment(Engine::TextAnchor::LowerLeft);
        // Keeps the line from catching input meant for the screens below it.
        text->SetRaycastTarget(false);
        root.AddComponent<Watermark>()->TXT_Info = text;
    });
}

}  // namespace TamselFramework::BuildSetting
