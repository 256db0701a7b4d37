#include "lobby/tutorial/TutorialMaskMaterial.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/ui/Rect.h"
#include "engine/ui/RectTransform.h"

namespace Quillmoor::System {

namespace {

// Lays one bar over [min, max] of the dim's local space (a bar of no area is switched off).
void Place(Engine::Image* bar, const Engine::Rect& dim, Engine::Vector2 min, Engine::Vector2 max) {
    if (bar == nullptr)
        return;
    auto* rect = dynamic_cast<Engine::RectTransform*>(bar->transform());
    if (rect == nullptr)
        return;
    const Engine::Vector2 size{std::max(0.0f, max.x - min.x), std::max(0.0f, max.y - min.y)};
    bar->gameObject()->SetActive(size.x > 0.0f && size.y > 0.0f);
    rect->SetAnchorMin({0.5f, 0.5f});
    rect->SetAnchorMax({0.5f, 0.5f});
    rect->SetPivot({0.5f, 0.5f});
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition((min + max) * 0.5f - dim.center());
}

}  // namespace

void TutorialMaskMaterial::Setup(Engine::Image* top, Engine::Image* bottom, Engine::Image* left,
                                 Engine::Image* right, Engine::Color dimColor) {
    _top = top;
    _bottom = bottom;
    _left = left;
    _right = right;
    _dimColor = dimColor;
    for (Engine::Image* bar : {top, bottom, left, right}) {
        if (bar != nullptr) {
            bar->SetColor(dimColor);
            bar->SetRaycastTarget(false);
        }
    }
}

void TutorialMaskMaterial::Apply() {
    auto* dimRect = dynamic_cast<Engine::RectTransform*>(transform());
    if (dimRect == nullptr)
        return;
    const Engine::Rect dim = dimRect->GetRect();
    // The dim fills the root canvas, so root-canvas units are the dim's own (both measured
    // from the centre), also in the frame its popup shows at scale 0.
    const Engine::Vector3 centre = Center;
    const Engine::Vector2 half{Size.x * LocalSize.x * 0.5f, Size.y * LocalSize.y * 0.5f};
    const float holeLeft = std::clamp(centre.x - half.x, dim.xMin(), dim.xMax());
    const float holeRight = std::clamp(centre.x + half.x, dim.xMin(), dim.xMax());
    const float holeBottom = std::clamp(centre.y - half.y, dim.yMin(), dim.yMax());
    const float holeTop = std::clamp(centre.y + half.y, dim.yMin(), dim.yMax());
    Place(_bottom.Get(), dim, {dim.xMin(), dim.yMin()}, {dim.xMax(), holeBottom});
    Place(_top.Get(), dim, {dim.xMin(), holeTop}, {dim.xMax(), dim.yMax()});
    Place(_left.Get(), dim, {dim.xMin(), holeBottom}, {holeLeft, holeTop});
    Place(_right.Get(), dim, {holeRight, holeBottom}, {dim.xMax(), holeTop});
}

}  // namespace Quillmoor::System
