#include "framework/network/IntegrationManager.h"

IntegrationManager& IntegrationManager::Instance() {
    static IntegrationManager* const instance = new IntegrationManager();
    return *instance;
}
