// Number texts for screens: prices with thousands separators, large values compressed to
// "K"/"M", and one-decimal values. Separators are invariant ("," and "."), whatever the
// device's language; one-decimal values round half away from zero, so 1250 is "1.3K".
#pragma once
#include <string>

namespace Quillmoor::Common {

class StringUtil {
public:
    /// 12345 -> "12,345"; -1234 -> "-1,234".
    static std::string ConvertToComma(int value);
    /// >= 1000000 -> "1.2M"; >= 1000 -> "1.0K"; below that the value truncated toward zero
    /// ("999", "-2500"). NaN and infinities give "0".
    static std::string ConvertToCompressed(float value);
    /// One decimal: 2.25 -> "2.3". NaN and infinities give "0".
    static std::string ConvertToFloatingValue(float value);
};

}  // namespace Quillmoor::Common
