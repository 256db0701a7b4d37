// The dim's mask material: the values the focus hole is cut from, under the mask shader's
// property names. Nothing samples a shader here; this component on the dim shapes the visible
// dim from the same values (four dark bars around the hole), so a screenshot shows the hole,
// and tests read the values. The touch filter does not use it: it tests the plain rectangle.
#pragma once
#include <memory>
#include <string_view>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Sprite.h"
#include "engine/Vector3.h"
#include "engine/ui/Color.h"
#include "engine/ui/Image.h"

namespace Quillmoor::System {

class TutorialMaskMaterial final : public Engine::Component {
public:
    static constexpr std::string_view USE_MASK_TEXTURE = "_UseMaskTexture";
    static constexpr std::string_view MASK_TEX = "_MaskTex";
    static constexpr std::string_view ALPHA_THRESHOLD = "_AlphaThreshold";
    static constexpr std::string_view CENTER = "_Center";
    static constexpr std::string_view SIZE = "_Size";
    static constexpr std::string_view LOCAL_SIZE = "_localSize";

    /// The four bars that draw the dim around the hole, and their colour.
    void Setup(Engine::Image* top, Engine::Image* bottom, Engine::Image* left, Engine::Image* right,
               Engine::Color dimColor);

    /// 1 when a mask texture is given, else 0.
    float UseMaskTexture = 0.0f;
    std::shared_ptr<const Engine::Sprite> MaskTex;
    float AlphaThreshold = 0.0f;
    /// Root-canvas units; the shader's fourth components are 0.
    Engine::Vector3 Center;
    Engine::Vector3 Size;
    Engine::Vector3 LocalSize{1.0f, 1.0f, 1.0f};

    /// Lays the bars out around the hole (Center, Size scaled by LocalSize). The handlers call
    /// it after setting the values.
    void Apply();

private:
    Engine::Ref<Engine::Image> _top;
    Engine::Ref<Engine::Image> _bottom;
    Engine::Ref<Engine::Image> _left;
    Engine::Ref<Engine::Image> _right;
    Engine::Color _dimColor{0.0f, 0.0f, 0.0f, 0.7f};
};

}  // namespace Quillmoor::System
