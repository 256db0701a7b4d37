/*
 * Turns a row's key into a usable focus item, and world or screen positions into root-canvas
 * units, so that a hole and a touch can be compared directly. The functions keep no state of their
 * own between calls. A step first finds its item, then measures the centre, and passes that centre
 * and the size back in to test touches and place the information panel.
 */
#include "lobby/tutorial/FocusSteps.h"

#include <algorithm>

#include "core/data/LocalizeManager.h"
#include "core/system/ManagerHub.h"
#include "core/ui/UIManager.h"
#include "engine/GameObject.h"
#include "engine/ui/Rect.h"
#include "engine/ui/RectTransformUtility.h"
#include "lobby/tutorial/templates/TutorialLayout.h"

namespace Quillmoor::System::FocusSteps {

namespace {

// A popup the UI manager has just shown is at scale 0 for its first frame; its rectangle has
// no place on screen yet.
bool IsOnScreen(const Engine::RectTransform& element) {
    const Engine::Vector3 scale = element.LossyScale();
    return scale.x != 0.0f && scale.y != 0.0f;
}

}  // namespace

TutorialFocusItem* FindTarget(std::string_view key) {
    // Only the first active item with the key is examined; when it fails a check, a second item
    // with the same key is not tried.
    TutorialFocusItem* item = TutorialFocusItem::Find(key);
    if (item == nullptr || item->UIElement() == nullptr || item->Condition() == nullptr ||
        !IsOnScreen(*item->UIElement()))
        return nullptr;
    return item;
}

// Looks the item up again and tests in the same order as FindTarget, so the scale message is
// reached by elimination. A check added there needs its own message here.
std::string WhyNoTarget(std::string_view key) {
    const TutorialFocusItem* item = TutorialFocusItem::Find(key);
    if (item == nullptr)
        return "no active focus item has the key " + std::string(key);
    if (item->UIElement() == nullptr)
        return "the focus item " + std::string(key) + " has no rectangle";
    if (item->Condition() == nullptr)
        return "the focus item " + std::string(key) + " reports to nothing that is a condition";
    return "the focus item " + std::string(key) + " never came on screen (scale 0)";
}

Engine::Vector3 ToRootCanvas(Engine::Vector3 world) {
    UIManager* ui = ManagerHub::UI();
    const Engine::RectTransform* root = ui != nullptr ? ui->RootRtr() : nullptr;
    return root != nullptr ? root->InverseTransformPoint(world) : world;
}

Engine::Vector3 CentreOnRootCanvas(const Engine::RectTransform& element) {
    // The local centre goes through the transform, not the element's origin, because the two
    // differ whenever the pivot is off-centre.
    const Engine::Vector2 centre = element.GetRect().center();
    return ToRootCanvas(element.TransformPoint({centre.x, centre.y, 0.0f}));
}

Engine::Vector3 TouchWorldPoint(Engine::Vector2 screenPoint, Engine::Camera* eventCamera) {
    return Engine::RectTransformUtility::ScreenPointToWorldPoint(screenPoint, eventCamera);
}

bool IsInHole(Engine::Vector3 center, Engine::Vector3 size, Engine::Vector3 point) {
    return center.x - size.x / 2.0f <= point.x && point.x <= center.x + size.x / 2.0f &&
           center.y - size.y / 2.0f <= point.y && point.y <= center.y + size.y / 2.0f;
}

void PlaceInfoPanel(Engine::RectTransform& panel, Engine::Vector3 holeCenter,
                    Engine::Vector3 holeSize) {
    const float height = panel.ParentRect().height;
    const float half = panel.SizeDelta().y / 2.0f;
    // Root-canvas units count from the middle; the panel's from its parent's bottom edge.
    const float middle = height / 2.0f + holeCenter.y;
    // With a parent 1000 high, a panel 200 high and a hole 100 high at y = -300, middle is 200 and
    // the panel's y is 200 + 50 + gap + 100. A hole at exactly 0 counts as upper half.
    float y = holeCenter.y < 0.0f
                  ? middle + holeSize.y / 2.0f + TutorialLayout::INFO_PANEL_GAP + half
                  : middle - holeSize.y / 2.0f - TutorialLayout::INFO_PANEL_GAP - half;
    // std::clamp needs its lower bound not above its upper one. For a panel taller than its
    // parent, say height 100 and half 80, std::max makes both bounds 80.
    y = std::clamp(y, half, std::max(half, height - half));
    panel.SetAnchoredPosition({panel.AnchoredPosition().x, y});
}

std::string Localized(int localizationId) {
    const LocalizeManager* local = ManagerHub::Local();
    return local != nullptr ? local->GetLocalizedString(localizationId) : std::string();
}

}  // namespace Quillmoor::System::FocusSteps
