#include <gtest/gtest.h>

#include <string>

#include "engine/GameObject.h"
#include "engine/Loop.h"
#include "engine/SceneManager.h"
#include "integration/common/Singleton.h"

namespace Tamsel::Network::Integration {

class Provider : public SingletonObj<Provider> {
public:
    int inits = 0;

protected:
    void Init() override { ++inits; }
};

}  // namespace Tamsel::Network::Integration

namespace {

using Tamsel::Network::Integration::Provider;

void ChangeScene(Engine::Loop& loop, const std::string& name) {
    Engine::SceneManager::RegisterScene(name, [](Engine::Scene&) {});
    Engine::AsyncOperation op = Engine::SceneManager::LoadScene(name);
    for (int i = 0; i < 10 && !op.IsDone(); ++i)
        loop.Tick();
    ASSERT_TRUE(op.IsDone());
}

}  // namespace

TEST(SingletonObj, CreatesOneNamedKeptComponentAndInitsItOnce) {
    Engine::Loop loop;
    Provider* provider = Provider::Instance();
    ASSERT_NE(provider, nullptr);
    EXPECT_EQ(provider->gameObject()->Name(), "Tamsel.Network.Integration.Provider");
    EXPECT_EQ(provider->inits, 1);
    EXPECT_EQ(Provider::Instance(), provider);
    EXPECT_EQ(provider->inits, 1);
    EXPECT_EQ(Engine::Object::FindObjectsOfType<Provider>().size(), 1u);
    ChangeScene(loop, "Next");
    EXPECT_EQ(Provider::Instance(), provider);
}

TEST(SingletonObj, AFoundComponentIsKeptButNotInited) {
    Engine::Loop loop;
    Engine::GameObject* placed = Engine::GameObject::Create("Placed");
    Provider* found = placed->AddComponent<Provider>();
    EXPECT_EQ(Provider::Instance(), found);
    EXPECT_EQ(found->inits, 0);
    EXPECT_TRUE(placed->IsKeptAcrossScenes());
    ChangeScene(loop, "Next");
    EXPECT_EQ(Provider::Instance(), found);
}

TEST(SingletonObj, AfterTheEngineDestroysItTheNextReadMakesAnother) {
    Engine::Loop loop;
    Provider* first = Provider::Instance();
    ASSERT_NE(first, nullptr);
    Engine::Object::Destroy(first->gameObject());
    loop.Tick();
    Provider* second = Provider::Instance();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->inits, 1);
    EXPECT_EQ(Engine::Object::FindObjectsOfType<Provider>().size(), 1u);
}
