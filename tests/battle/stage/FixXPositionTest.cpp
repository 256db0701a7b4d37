// The player camera stays on the field's centre line: its final x is pinned, whatever the
// hero does, and no earlier correction of y or z survives.
#include "battle/stage/FixXPosition.h"

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Loop.h"
#include "engine/camera/FollowCamera.h"

namespace {

using Quillmoor::InGame::FixXPosition;

// An earlier extension that lifts the camera.
class Lift final : public Engine::FollowCameraExtension {
public:
    void PostPipelineStageCallback(Engine::FollowCamera&, Engine::CameraStage stage,
                                   Engine::CameraState& state, float) override {
        if (stage == Engine::CameraStage::Body)
            state.positionCorrection = {0.5f, 2.0f, 1.0f};
    }
};

TEST(FixXPosition, TheFollowCameraEndsAtTheFixedXWhereverTheHeroIs) {
    Engine::Loop loop;
    Engine::GameObject* hero = Engine::GameObject::Create("Hero");
    Engine::GameObject* object = Engine::GameObject::Create("PlayerCamera");
    auto* camera = object->AddComponent<Engine::FollowCamera>();
    object->AddComponent<Lift>();
    auto* fix = object->AddComponent<FixXPosition>(0.0f);
    camera->SetFollow(hero->transform());
    camera->SetTrackedObjectOffset({0.0f, 1.5f, 0.0f});
    struct Case {
        float fixedX;
        float heroX;
    };
    for (const Case& c : {Case{0.0f, 3.0f}, Case{0.0f, -2.5f}, Case{1.25f, 4.0f}}) {
        fix->fixedX = c.fixedX;
        hero->transform()->SetPosition({c.heroX, 7.0f, 0.0f});
        camera->UpdateCameraState(1.0f / 60.0f);
        const Engine::CameraState& state = camera->State();
        EXPECT_FLOAT_EQ(state.FinalPosition().x, c.fixedX) << c.heroX;
        EXPECT_FLOAT_EQ(state.FinalPosition().y, state.rawPosition.y) << "the lift is dropped";
        EXPECT_FLOAT_EQ(state.positionCorrection.z, 0.0f);
        EXPECT_FLOAT_EQ(state.rawPosition.y, 8.5f) << "y still follows the hero";
    }
}

}  // namespace
