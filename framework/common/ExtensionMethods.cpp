#include "framework/common/ExtensionMethods.h"

namespace TamselFramework::Common {

std::string ExtensionMethods::ToCommaString(const std::vector<int>& numbers) {
    std::string text;
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        if (i > 0) text += ',';
        text += std::to_string(numbers[i]);
    }
    return text;
}

}  // namespace TamselFramework::Common
