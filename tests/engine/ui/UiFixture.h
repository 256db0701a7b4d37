// A loop with a 1080 x 1920 screen and helpers that build canvases and images, for the UI,
// input, animator and camera tests.
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/GameObject.h"
#include "engine/Loop.h"
#include "engine/Platform.h"
#include "engine/Time.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystems.h"

namespace QuillmoorTest {

class UiFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Platform::SetScreen(std::make_shared<Engine::HeadlessScreen>(1080, 1920));
        _loop = std::make_unique<Engine::Loop>();
        Engine::EnsureUiSystems();
        Engine::Tweens::SetTimeScale(1.0f);
    }
    void TearDown() override {
        Engine::Input::Reset();
        Engine::EventSystem::Current().Reset();
        Engine::Tweens::Clear();
        Engine::Tweens::SetTimeScale(1.0f);
        _loop.reset();
        Engine::Platform::SetScreen(nullptr);
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            _loop->Tick();
    }

    Engine::Loop& GetLoop() { return *_loop; }

    /// A root overlay canvas with a reference-resolution scaler and a raycaster.
    static Engine::Canvas* MakeCanvas(const std::string& name, int sortingOrder,
                                      bool raycaster = true) {
        Engine::GameObject* go = Engine::GameObject::Create(name);
        auto* canvas = go->AddComponent<Engine::Canvas>();
        canvas->SetSortingOrder(sortingOrder);
        auto* scaler = go->AddComponent<Engine::CanvasScaler>();
        scaler->SetUiScaleMode(Engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
        scaler->SetReferenceResolution({1080, 1920});
        if (raycaster)
            go->AddComponent<Engine::GraphicRaycaster>();
        canvas->UpdateRootLayout();
        return canvas;
    }

    /// An image with point anchors at the parent's centre.
    static Engine::Image* MakeImage(const std::string& name, Engine::GameObject* parent,
                                    Engine::Vector2 position, Engine::Vector2 size) {
        Engine::GameObject* go = Engine::GameObject::Create(name, parent);
        auto* rect = go->AddComponent<Engine::RectTransform>();
        rect->SetSizeDelta(size);
        rect->SetAnchoredPosition(position);
        return go->AddComponent<Engine::Image>();
    }

    /// Feeds pointer events through the real input phase.
    std::shared_ptr<Engine::ScriptedInputSource> Script() {
        auto source = std::make_shared<Engine::ScriptedInputSource>();
        Engine::Input::SetSource(source);
        return source;
    }

    /// Seconds of unscaled time at the start of the next frame.
    static double NextFrameTime() {
        return Engine::Time::UnscaledElapsedTime() + Engine::Loop::FIXED_DELTA_TIME;
    }

private:
    std::unique_ptr<Engine::Loop> _loop;
};

}  // namespace QuillmoorTest
