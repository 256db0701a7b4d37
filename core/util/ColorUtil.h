// Colours from the HTML colour texts of the data tables (grade colours and the like).
#pragma once
#include <optional>
#include <string_view>

#include "engine/ui/Color.h"

namespace Quillmoor::Common {

class ColorUtil {
public:
    /// "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" (hexadecimal, either case) or a colour name
    /// ("red", "grey", ...). Anything else is logged through the game's facade and gives
    /// opaque white.
    static Engine::Color HexToColor(std::string_view hex);

    /// The parse alone: the colour, or nothing when the text is no colour.
    static std::optional<Engine::Color> TryParseHtmlString(std::string_view text);
};

}  // namespace Quillmoor::Common
