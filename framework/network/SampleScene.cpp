#include "framework/network/SampleScene.h"

#include <exception>
#include <string>

#include "engine/Log.h"
#include "framework/ads/AdsManager.h"
#include "framework/buildsetting/Watermark.h"
#include "framework/network/IntegrationManager.h"
#include "framework/sound/SoundManager.h"

void SampleScene::Start() {
    if (auto* sound = TamselFramework::Sound::SoundManager::Instance())
        sound->Initialize();
    if (auto* ads = TamselFramework::Ads::AdsManager::Instance())
        ads->Initialize(false);
    TamselFramework::BuildSetting::Watermark::Create();
    ConnectGameServer();
}

void SampleScene::ConnectGameServer() {
    StartCoroutine(ConnectGameServerRoutine(), "ConnectGameServer");
}

Engine::Task<void> SampleScene::ConnectGameServerRoutine() {
    bool connected = false;
    try {
        connected = co_await IntegrationManager::Instance().Connect();
    } catch (const std::exception& error) {
        Engine::Log::Error(std::string("[ SampleScene ] the login failed: ") + error.what());
    }
    _outcome = connected;
    Engine::Log::Info(std::string("게임 서버 연결 : ") + (connected ? "True" : "False"));
}
