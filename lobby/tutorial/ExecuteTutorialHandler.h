// An execute step: a focus step whose information text and hint always show. Its row's Key
// names both a focus item and a hint template (TutorialFocusKeys::HINT_TEMPLATE_KEYS). The
// same look-up wait, skip rule and touch filter as FocusTutorialHandler; the hole has no
// local scale, and the information panel keeps the template's state.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/Connection.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Scope.h"
#include "engine/Sprite.h"
#include "engine/Vector2.h"
#include "engine/Vector3.h"
#include "engine/camera/Camera.h"
#include "engine/ui/ICanvasRaycastFilter.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "lobby/tutorial/TutorialFocusItem.h"
#include "lobby/tutorial/TutorialHandlerBase.h"
#include "lobby/tutorial/TutorialMaskMaterial.h"

namespace Quillmoor::System {

class ExecuteTutorialHandler final : public TutorialHandlerBase,
                                     public Engine::ICanvasRaycastFilter {
public:
    static constexpr std::string_view Property = TutorialMaskMaterial::USE_MASK_TEXTURE;
    static constexpr std::string_view MaskTex = TutorialMaskMaterial::MASK_TEX;
    static constexpr std::string_view AlphaThreshold = TutorialMaskMaterial::ALPHA_THRESHOLD;
    static constexpr std::string_view Center = TutorialMaskMaterial::CENTER;
    static constexpr std::string_view Size = TutorialMaskMaterial::SIZE;

    /// Seconds of engine time a step looks for its focus item before it is skipped.
    static constexpr float TARGET_WAIT_SECONDS = 2.0f;

    void Setup(Engine::Image* dim, Engine::Text* infoText);

    /// As the focus step, but the information text always gets ExecutionValue's text and the
    /// hint template of Key is always instantiated (a missing one is logged: no hint).
    void Initialize(const TutorialData* data) override;
    /// Completes, releases the hint, drops the condition connection, forgets target and hint.
    void Complete() override;

    /// As FocusTutorialHandler::SetFocusOn, without the local scale.
    void SetFocusOn(Engine::RectTransform* uiElement, std::shared_ptr<const Engine::Sprite> texture,
                    float alphaThreshold);

    /// The touch filter; see FocusTutorialHandler.
    bool IsRaycastLocationValid(Engine::Vector2 screenPoint,
                                Engine::Camera* eventCamera) const override;

    TutorialFocusItem* Target() const { return _target.Get(); }
    Engine::GameObject* Hint() const { return _hint.Get(); }
    /// The hole in root-canvas units; see FocusTutorialHandler.
    bool HasHole() const { return _hasHole; }
    Engine::Vector3 HoleCenter() const { return _center; }
    Engine::Vector3 HoleSize() const { return _size; }

protected:
    void OnDestroy() override;

private:
    void FocusOn(TutorialFocusItem* target);
    Engine::Task<void> SearchTarget();
    void ReleaseStep();
    /// Beside the hole, away from it (FocusSteps::PlaceInfoPanel).
    void PlaceInfoPanel();
    void ApplyMask();

    std::string _key;
    std::int32_t _executionValue = 0;
    Engine::Ref<Engine::Image> _dim;
    Engine::Ref<Engine::Text> _infoText;
    Engine::Ref<TutorialFocusItem> _target;
    Engine::Ref<TutorialMaskMaterial> _maskMaterial;
    Engine::Ref<Engine::GameObject> _hint;
    std::shared_ptr<const Engine::Sprite> _texture;
    float _alphaThreshold = 0.0f;
    Engine::Vector3 _center;
    Engine::Vector3 _size;
    bool _hasHole = false;
    Engine::Connection _condition;
    Engine::Scope _targetSearch;
};

}  // namespace Quillmoor::System
