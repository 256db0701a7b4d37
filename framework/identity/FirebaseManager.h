// The game's identity back end: the shared instance the login uses, with nothing to do when a
// new push registration token arrives.
#pragma once
#include "framework/identity/TamselFirebaseManager.h"

class FirebaseManager final : public TamselFramework::Network::TamselFirebaseManager {
public:
    /// Made on first use with the SDK set then; lives for the process. Main thread.
    static FirebaseManager& Instance();
    /// Forgets the instance, so the next Instance() makes a fresh one (tests and shutdown).
    static void ResetInstance();

protected:
    void TryUpdateFcmToken() override {}
};
