// Fades, locks or lets touches through a whole UI subtree at once. Alpha multiplies down the
// tree; interactable and blocks-raycasts are and-ed with the groups above, unless a group
// ignores its parents.
#pragma once
#include "engine/Component.h"
#include "engine/ui/ICanvasRaycastFilter.h"

namespace Engine {

class GameObject;

class CanvasGroup : public Component, public ICanvasRaycastFilter {
public:
    CanvasGroup() = default;

    float Alpha() const { return _alpha; }
    /// Clamped to [0, 1].
    void SetAlpha(float alpha);
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }
    bool BlocksRaycasts() const { return _blocksRaycasts; }
    void SetBlocksRaycasts(bool blocks) { _blocksRaycasts = blocks; }
    bool IgnoreParentGroups() const { return _ignoreParentGroups; }
    void SetIgnoreParentGroups(bool ignore) { _ignoreParentGroups = ignore; }

    bool IsRaycastLocationValid(Vector2 screenPoint, Camera* eventCamera) const override;

    /// The product of the alphas of the enabled groups on `object` and its parents.
    static float EffectiveAlpha(const GameObject* object);
    /// False when an enabled group on `object` or above is not interactable.
    static bool AllowsInteraction(const GameObject* object);

private:
    float _alpha = 1.0f;
    bool _interactable = true;
    bool _blocksRaycasts = true;
    bool _ignoreParentGroups = false;
};

}  // namespace Engine
