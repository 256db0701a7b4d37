// A component that writes what the loop tells it about the application's life, as
// "pause true", "focus false" and so on.
#pragma once
#include <string>
#include <vector>

#include "engine/Component.h"

namespace EngineTest {

class LifeProbe : public Engine::Component {
public:
    explicit LifeProbe(std::vector<std::string>& heard) : _heard(heard) {}
    void OnApplicationPause(bool paused) override {
        _heard.push_back(std::string("pause ") + (paused ? "true" : "false"));
    }
    void OnApplicationFocus(bool focused) override {
        _heard.push_back(std::string("focus ") + (focused ? "true" : "false"));
    }

private:
    std::vector<std::string>& _heard;
};

}  // namespace EngineTest
