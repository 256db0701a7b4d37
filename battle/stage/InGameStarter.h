// The battle screen. The scene manager enters it with (stage id, first wave id); it then builds
// one battle in a fixed order (music; character, stage, projectile and skill managers; cameras;
// HUD; the tutorial hook while the tutorial is not cleared; the first wave's event), waits one
// frame and 500 ms of engine time and pushes the combat state. It holds the HUD parts for the
// rest of the battle code and IsEndGame, which stops the battle's per-frame work once a result
// is shown.
//
// The teardown (ClearInGame) runs after the lobby scene has loaded, when this screen is already
// gone: it is static, works on handles and skips whatever no longer exists.
#pragma once
#include <any>

#include "core/ui/UIBase.h"
#include "core/ui/UIPropertyAttribute.h"
#include "engine/Connection.h"
#include "engine/Ref.h"
#include "engine/Task.h"
#include "engine/camera/FollowCamera.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

namespace Quillmoor::InGame {

class HeroInfo;
class InGameBottomUI;
class InGameTopUI;
struct BattleScreenTemplates;

class InGameStarter final : public UI::UIBase {
public:
    static constexpr UI::UIPropertyAttribute UI_PROPERTY{UI::UIType::HUD, "UI/InGameStarter"};
    /// Seconds of engine time between the set-up and the combat.
    static constexpr float START_DELAY = 0.5f;

    /// The live battle screen, or null.
    static InGameStarter* Instance();

    InGameTopUI* TopUI() const;
    InGameBottomUI* BottomUI() const;
    InGame::HeroInfo* HeroInfo() const;
    /// True once a result popup was requested; cleared at set-up.
    bool IsEndGame() const { return _isEndGame; }
    void SetIsEndGame(bool isEndGame) { _isEndGame = isEndGame; }
    /// IsEndGame of the live screen; true without one (the battle is over).
    static bool IsBattleEnded();

    /// Only a std::pair<int, int> (stage id, first wave id), the scene data the boot and the
    /// lobby send, sets up a battle (fire-and-forget in the battle scope); any other argument
    /// is ignored without a word.
    void OnEnter(const std::any& data) override;
    /// The set-up in its fixed order; an invalid start wave goes back to the lobby.
    Engine::Task<void> SetupInGame(int stageID, int waveStartId);
    /// One frame, action camera off and hero HUD on, START_DELAY, then (unless IsEndGame) the
    /// hero and the first wave active and the combat state pushed.
    Engine::Task<void> StartInGameWithDelay();
    /// The teardown, in order: battle scope cancelled; characters, stage, passive cards,
    /// projectiles, the passive-card bar; the pools (minions, objects, indestructible units,
    /// projectiles, pick-ups, damage numbers); the camera utility. Each step skips what is
    /// already gone; a second call does nothing more.
    static void ClearInGame();
    /// Button sound and the settings popup.
    void OnClickSetting();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    friend struct BattleScreenTemplates;

    /// Both follow cameras on the hero; tracked offsets y = CameraHeight x 0.25 - 0.5 (player)
    /// and - 2.5 (action).
    void SetupCamera();

    static inline Engine::Ref<InGameStarter> _instance;
    Engine::Ref<InGameTopUI> _inGameTopUI;
    Engine::Ref<InGameBottomUI> _inGameBottomUI;
    Engine::Ref<InGame::HeroInfo> _heroInfo;
    Engine::Ref<Engine::RectTransform> _bottomUI;
    Engine::Ref<Engine::Button> _settingBtn;
    Engine::Ref<Engine::FollowCamera> _actionVC;
    Engine::Ref<Engine::FollowCamera> _playerVC;
    bool _isEndGame = false;
    Engine::Connection _settingConnection;
};

}  // namespace Quillmoor::InGame
