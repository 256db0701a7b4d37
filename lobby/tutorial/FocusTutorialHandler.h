// A focus step: the screen is dimmed except for a hole over one control (a TutorialFocusItem
// found by the row's Key), an information text and a hint may show, touches pass only inside
// the hole, and the step completes when the control's condition reports the player's action.
//
// The item is looked for each frame for up to TARGET_WAIT_SECONDS of engine time, since a
// popup that a lesson points at appears a frame after the press that opens it. A key no item
// carries within that wait, or an item whose target is no condition, is logged and the step
// is skipped (it completes), so a lesson never freezes the game at speed 0.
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

class FocusTutorialHandler final : public TutorialHandlerBase, public Engine::ICanvasRaycastFilter {
public:
    // The mask shader's properties.
    static constexpr std::string_view Property = TutorialMaskMaterial::USE_MASK_TEXTURE;
    static constexpr std::string_view MaskTex = TutorialMaskMaterial::MASK_TEX;
    static constexpr std::string_view AlphaThreshold = TutorialMaskMaterial::ALPHA_THRESHOLD;
    static constexpr std::string_view Center = TutorialMaskMaterial::CENTER;
    static constexpr std::string_view Size = TutorialMaskMaterial::SIZE;
    static constexpr std::string_view LocalSize = TutorialMaskMaterial::LOCAL_SIZE;

    /// Seconds of engine time a step looks for its focus item before it is skipped.
    static constexpr float TARGET_WAIT_SECONDS = 2.0f;

    /// The template's parts: the full-screen dim (carrying the mask) and the information text,
    /// whose parent object is the information panel.
    void Setup(Engine::Image* dim, Engine::Text* infoText);

    /// Finds the row's focus item (see above), shows or hides the information panel by
    /// ExecutionValue, instantiates the hint template of the Key when the catalogue knows it,
    /// connects Complete to the item's condition and focuses its rectangle.
    void Initialize(const TutorialData* data) override;
    /// Completes, releases the hint, drops the condition connection, forgets target and hint.
    void Complete() override;

    /// Cuts the hole over `uiElement`: its centre in root-canvas units, its rectangle's size
    /// and local scale go to the mask. A null element is logged and changes nothing.
    void SetFocusOn(Engine::RectTransform* uiElement, std::shared_ptr<const Engine::Sprite> texture,
                    float alphaThreshold);

    /// The touch filter: false (the touch passes to the control below) for a screen point
    /// inside the hole, edges included; true (the dim takes it) outside, everywhere while the
    /// dim's object is inactive, and everywhere while the step has cut no hole yet.
    bool IsRaycastLocationValid(Engine::Vector2 screenPoint,
                                Engine::Camera* eventCamera) const override;

    TutorialFocusItem* Target() const { return _target.Get(); }
    Engine::GameObject* Hint() const { return _hint.Get(); }
    /// The hole in root-canvas units; none from a set-up until its item is found, and then the
    /// dim takes every touch.
    bool HasHole() const { return _hasHole; }
    Engine::Vector3 HoleCenter() const { return _center; }
    Engine::Vector3 HoleSize() const { return _size; }

protected:
    void OnDestroy() override;

private:
    /// Once the item is there: hint, condition, hole.
    void FocusOn(TutorialFocusItem* target);
    /// Looks for the item each frame until TARGET_WAIT_SECONDS have passed, then skips.
    Engine::Task<void> SearchTarget();
    /// Lets go of the step's hint, condition and target.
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
    Engine::Vector3 _localSize{1.0f, 1.0f, 1.0f};
    bool _hasHole = false;
    /// Complete, connected to the target's condition for the step.
    Engine::Connection _condition;
    /// The bounded look-up of the focus item.
    Engine::Scope _targetSearch;
};

}  // namespace Quillmoor::System
