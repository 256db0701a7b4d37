// A line or block of UTF-8 text (Korean included) drawn in its rectangle. Markup such as
// "<size=32>" is kept verbatim; a presenter decides what to make of it.
#pragma once
#include <string>
#include <string_view>

#include "engine/ui/Graphic.h"

namespace Engine {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

class Text : public Graphic {
public:
    Text() = default;

    const std::string& GetText() const { return _text; }
    void SetText(std::string text) { _text = std::move(text); }
    int FontSize() const { return _fontSize; }
    void SetFontSize(int size) { _fontSize = size; }
    TextAnchor Alignment() const { return _alignment; }
    void SetAlignment(TextAnchor alignment) { _alignment = alignment; }

    /// Characters (code points, not bytes) of the text.
    std::size_t CharacterCount() const;

private:
    std::string _text;
    int _fontSize = 14;
    TextAnchor _alignment = TextAnchor::UpperLeft;
};

/// Code-point helpers for UTF-8 text; a malformed byte counts as one character.
struct Utf8 {
    static std::size_t Length(std::string_view text);
    /// The first `count` characters (all of them when there are fewer).
    static std::string_view Prefix(std::string_view text, std::size_t count);
};

}  // namespace Engine
