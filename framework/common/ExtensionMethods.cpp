#include "framework/common/ExtensionMethods.h"

#include <algorithm>

namespace TamselFramework::Common {

std::string ExtensionMethods::ToCommaString(const std::vector<int>& numbers) {
    std::string text;
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        if (i > 0) text += ',';
        text += std::to_string(numbers[i]);
    }
    return text;
}

float ExtensionMethods::ScrollToIndexPosition(float contentY, float childY, float childHeight, float contentHeight,
                                              float viewportHeight, bool isReverse) {
    float scrollable = contentHeight - viewportHeight;
    float n = 1.0f;
    if (scrollable > 0.0f) {
        float d = contentY - childY - 0.5f * childHeight;
        n = std::clamp(1.0f - d / scrollable, 0.0f, 1.0f);
    }
    return isReverse ? 1.0f - n : n;
}

}  // namespace TamselFramework::Common
