// Spins its object about z at a number of turns per second of engine time.
#pragma once
#include "engine/Component.h"

namespace Quillmoor::UI {

class UIRotateEffect final : public Engine::Component {
public:
    /// Turns per second.
    void SetRotateSpeed(float turnsPerSecond) { _rotateSpeed = turnsPerSecond; }
    void SetStop(bool stop) { _isStop = stop; }

protected:
    void Update() override;

private:
    float _rotateSpeed = 0.0f;
    bool _isStop = false;
};

}  // namespace Quillmoor::UI
