/*
 * Places a card's indicator parts for an aim point and returns the world point the cast should
 * use. Each style constrains the aim differently: bars and point return it unchanged, while row
 * and column drop one axis. Local positions are offsets from the camera, which relies on the
 * parent standing at the camera position. Null objects are skipped, but the point is still
 * returned.
 */
#include "battle/card/itemskills/IndicatorStyles.h"

#include "battle/field/InGameWave.h"
#include "battle/stage/InGameStageManager.h"
#include "core/util/CameraUtil.h"
#include "engine/Transform.h"

namespace Quillmoor::InGame::IndicatorStyles {

namespace {

using Common::CameraUtil;

/// The earthquake card's bars, in the wave's camera sizes.
constexpr float OWN_UP_SIZE = 0.9f;
constexpr float OWN_DOWN_SIZE = -0.75f;

void SetLocal(Engine::GameObject* object, Engine::Vector2 position) {
    if (object != nullptr)
        object->transform()->SetLocalPosition({position.x, position.y, 0.0f});
}

}  // namespace

float WaveCameraSize() {
    if (InGameWave* wave = InGameStageManager::Instance().CurWave())
        return wave->CameraTransitionSize();
    return CameraUtil::CameraWidth();
}

// `upPos` must lie above `downPos` for a positive height. Bars at 9 and -7.5 give a band centred
// at y = 0.75 and 16.5 high, as wide as the camera.
Engine::Vector2 Bars(Engine::GameObject* upIndicator, Engine::GameObject* downIndicator,
                     Engine::GameObject* detector, Engine::Vector2 upPos, Engine::Vector2 downPos,
                     Engine::Vector2 aim) {
    SetLocal(upIndicator, upPos);
    SetLocal(downIndicator, downPos);
    if (detector != nullptr) {
        // The detector's shape is a unit square: its scale is the band.
        SetLocal(detector, {0.0f, (upPos.y + downPos.y) * 0.5f});
        detector->transform()->SetLocalScale(
            {CameraUtil::CameraWidth(), upPos.y - downPos.y, 1.0f});
    }
    return aim;
}

// The wave size is read on each call, so the bars follow a change of wave. A size of 10 gives y =
// 9 and y = -7.5.
Engine::Vector2 OwnBars(Engine::GameObject* upIndicator, Engine::GameObject* downIndicator,
                        Engine::GameObject* detector, Engine::Vector2 aim) {
    const float size = WaveCameraSize();
    return Bars(upIndicator, downIndicator, detector, {0.0f, OWN_UP_SIZE * size},
                {0.0f, OWN_DOWN_SIZE * size}, aim);
}

// Subtracting the camera turns the world aim into a local offset: aim (3, 12) with the camera at
// (0, 10) gives (3, 2).
Engine::Vector2 Point(Engine::GameObject* detector, Engine::Vector2 aim) {
    SetLocal(detector, aim - CameraUtil::CameraPosition());
    return aim;
}

// Sets a world position, not a local one, so the row stays centred on world x = 0 wherever its
// parent stands.
Engine::Vector2 Row(Engine::GameObject* detector, Engine::Vector2 aim) {
    if (detector != nullptr)
        detector->transform()->SetPosition({0.0f, aim.y, 0.0f});
    return {0.0f, aim.y};
}

// The aim's height is ignored: with the camera at (0, 10), aim (3, 14) returns (3, 10).
Engine::Vector2 Column(Engine::GameObject* detector, Engine::Vector2 aim) {
    SetLocal(detector, {aim.x, 0.0f});
    return CameraUtil::CameraPosition() + Engine::Vector2{aim.x, 0.0f};
}

}  // namespace Quillmoor::InGame::IndicatorStyles
