/*
 * Computes a state for each active follow camera, moves its object there, and copies the winner's
 * position and lens size to the main camera. A global counter stamps each enabling, which settles
 * ties in priority. Extensions on the same object can alter the state between its creation and the
 * moment it is stored and applied.
 */
#include "engine/camera/FollowCamera.h"

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/camera/Camera.h"
#include "engine/ui/UiSystems.h"

namespace Engine {

namespace {
std::uint64_t& EnableCounter() {
    static std::uint64_t counter = 0;
    return counter;
}
}  // namespace

FollowCamera::FollowCamera() {
    ComponentRegistry<FollowCamera>::Add(this);
    EnsureUiSystems();
}

FollowCamera::~FollowCamera() {
    ComponentRegistry<FollowCamera>::Remove(this);
}

void FollowCamera::OnEnable() {
    // Incremented before use, so the first stamp is 1 and enabling a camera again makes it the
    // newest.
    _enabledStamp = ++EnableCounter();
}

bool FollowCamera::IsLive() const {
    return Live() == this;
}

FollowCamera* FollowCamera::Live() {
    FollowCamera* best = nullptr;
    for (FollowCamera* camera : ComponentRegistry<FollowCamera>::All()) {
        if (!camera->IsActiveAndEnabled())
            continue;
        // Priority decides first: 11 beats 10 however recently the other was enabled. Stamps
        // matter only between equals.
        if (best == nullptr || camera->_priority > best->_priority ||
            (camera->_priority == best->_priority && camera->_enabledStamp > best->_enabledStamp)) {
            best = camera;
        }
    }
    return best;
}

void FollowCamera::UpdateCameraState(float deltaTime) {
    CameraState state;
    state.orthographicSize = _lensOrthographicSize;
    if (Transform* target = _follow.Get()) {
        Vector3 p = target->Position() + _trackedObjectOffset;
        // The camera looks along +z, so it must stand at a lower z than its target: target z 0 and
        // distance 10 give -10.
        p.z -= _cameraDistance;
        state.rawPosition = p;
    } else {
        state.rawPosition = transform()->Position();
    }
    // Extensions may drop themselves or the camera; take handles first.
    std::vector<Ref<FollowCameraExtension>> extensions;
    for (FollowCameraExtension* e : GetComponents<FollowCameraExtension>())
        extensions.emplace_back(e);
    // Stages form the outer loop, so all extensions finish Body before any of them sees Aim.
    for (CameraStage stage :
         {CameraStage::Body, CameraStage::Aim, CameraStage::Noise, CameraStage::Finalize}) {
        for (auto& ref : extensions) {
            // Fetched again at each stage, since an earlier callback may have removed or disabled
            // this extension.
            FollowCameraExtension* e = ref.Get();
            if (e != nullptr && e->IsActiveAndEnabled()) {
                e->PostPipelineStageCallback(*this, stage, state, deltaTime);
            }
        }
    }
    _state = state;
    transform()->SetPosition(state.FinalPosition());
}

void FollowCamera::UpdateAll(Camera* main, float deltaTime) {
    // An extension may make or destroy cameras during the walk.
    ComponentRegistry<FollowCamera>::ForEachActive(
        [deltaTime](FollowCamera& camera) { camera.UpdateCameraState(deltaTime); });
    // Chosen after the walk, because callbacks may have changed which camera wins. Follow cameras
    // are updated even without a main camera, and with none live the main camera keeps its place
    // and size.
    FollowCamera* live = Live();
    if (live == nullptr || main == nullptr)
        return;
    main->transform()->SetPosition(live->_state.FinalPosition());
    main->SetOrthographicSize(live->_state.orthographicSize);
}

}  // namespace Engine
