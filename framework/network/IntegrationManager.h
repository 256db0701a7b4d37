// The game's login pipeline: the shared instance, whose failure hooks do nothing (a failed login
// shows only as Connect's false).
#pragma once
#include "framework/network/TamselIntegrationManager.h"

class IntegrationManager final : public TamselFramework::Network::TamselIntegrationManager {
public:
    /// Made on first use; lives for the process. Main thread.
    static IntegrationManager& Instance();

protected:
    void OnFirebaseCheckFailed() override {}
    void OnPlatformSignInFailed() override {}
    void OnFirebaseSignInFailed() override {}
    void OnFirebaseGetTokenFailed() override {}
    void OnGameServerSignInFailed() override {}
};
