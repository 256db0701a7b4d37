#include "framework/identity/FirebaseManager.h"

namespace {

// Never destroyed at exit: SDK threads and the loop may still reach it while statics die.
FirebaseManager*& Slot() {
    static FirebaseManager* instance = nullptr;
    return instance;
}

}  // namespace

FirebaseManager& FirebaseManager::Instance() {
    FirebaseManager*& instance = Slot();
    if (instance == nullptr)
        instance = new FirebaseManager();
    return *instance;
}

void FirebaseManager::ResetInstance() {
    delete Slot();
    Slot() = nullptr;
}
