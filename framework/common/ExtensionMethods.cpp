/*
 * Joins integers into text and scrolls a view to a chosen child. ScrollToIndex measures the child
 * in the content's own space and leaves the arithmetic to ScrollToIndexPosition, which works on
 * plain numbers.
 */
#include "framework/common/ExtensionMethods.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "framework/debug/TamselDebug.h"

namespace TamselFramework::Common {

std::string ExtensionMethods::ToCommaString(const std::vector<int>& numbers) {
    std::string text;
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        if (i > 0)
            text += ',';
        text += std::to_string(numbers[i]);
    }
    return text;
}

void ExtensionMethods::ScrollToIndex(Engine::ScrollRect& scrollView, int index, bool isReverse) {
    Engine::RectTransform* content = scrollView.Content();
    // The layout is refreshed before positions and heights are read, which could otherwise be out
    // of date.
    if (content != nullptr)
        content->RefreshLayout();
    Engine::GameObject* child =
        content != nullptr && index >= 0 && index < content->gameObject()->ChildCount()
            ? content->gameObject()->GetChild(index)
            : nullptr;
    auto* childRect =
        child != nullptr ? dynamic_cast<Engine::RectTransform*>(child->transform()) : nullptr;
    // Missing content, an index out of range and a child without a RectTransform all end here.
    if (childRect == nullptr) {
        Debug::TamselDebug::LogError("Invalid index");
        return;
    }
    float a = content->InverseTransformPoint(content->Position()).y;
    float b = content->InverseTransformPoint(childRect->Position()).y;
    Engine::RectTransform* viewport = scrollView.Viewport();
    float viewportHeight = viewport != nullptr ? viewport->GetRect().height : 0.0f;
    float position = ScrollToIndexPosition(a, b, childRect->GetRect().height,
                                           content->GetRect().height, viewportHeight, isReverse);
    scrollView.SetVerticalNormalizedPosition(position);
}

float ExtensionMethods::ScrollToIndexPosition(float contentY, float childY, float childHeight,
                                              float contentHeight, float viewportHeight,
                                              bool isReverse) {
    float scrollable = contentHeight - viewportHeight;
    float n = 1.0f;
    // Also keeps the division below from dividing by zero.
    if (scrollable > 0.0f) {
        // With contentY 0, childY -300 and heights 100, 1000 and 400, scrollable is 600, d is 300
        // - 50 = 250 and n is about 0.58, or 0.42 reversed. Clamping stops children near the end
        // from scrolling past it.
        float d = contentY - childY - 0.5f * childHeight;
        n = std::clamp(1.0f - d / scrollable, 0.0f, 1.0f);
    }
    return isReverse ? 1.0f - n : n;
}

}  // namespace TamselFramework::Common
