// The framework's sample start-up: when its object starts, it initialises the framework's sound,
// the ads (not marked removed) and the build watermark, then starts the login without waiting
// for it and logs the outcome, "게임 서버 연결 : True" or "게임 서버 연결 : False". A login that
// throws is logged and counts as a failed connection.
#pragma once
#include <optional>

#include "engine/Component.h"
#include "engine/Task.h"

class SampleScene final : public Engine::Component {
public:
    /// The login's outcome once it has ended; nothing while it runs.
    std::optional<bool> Outcome() const { return _outcome; }

protected:
    void Start() override;

private:
    void ConnectGameServer();
    Engine::Task<void> ConnectGameServerRoutine();

    std::optional<bool> _outcome;
};
