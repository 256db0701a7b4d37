#include "core/sound/StandInAudioMixer.h"
#include "core/ui/SettingPanel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/sound/SoundManager.h"
#include "core/system/Debug.h"
#include "core/system/GameLifeManager.h"
#include "core/system/ManagerHub.h"
#include "core/ui/UIManager.h"
#include "core/ui/UIScreenRegistry.h"
#include "core/ui/templates/SettingPanelTemplate.h"
#include "engine/Assets.h"
#include "engine/Log.h"
#include "engine/Loop.h"
#include "engine/Platform.h"
#include "engine/PlayerPrefs.h"
#include "engine/Time.h"
#include "engine/audio/AudioBackend.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiSystems.h"
#include "tests/engine/TempFolder.h"

namespace {

using namespace Quillmoor::System;
using Engine::AudioBackend;
using Quillmoor::UI::SettingPanel;
using Quillmoor::UI::UIScreenRegistry;

constexpr const char* MIXER_KEY = "Audio/MainMixer";
// The level expected of a silent channel, about -184.2. It is the curve of Db() taken at 0.0001,
// as the logarithm has no finite value at 0.
const float SILENT_DB = 20.0f * std::log(0.0001f);

// Volume 1 gives 0 and lower volumes give negative levels. Don't pass 0, which gives minus
// infinity; compare with SILENT_DB instead.
float Db(float volume) {
    return 20.0f * std::log(volume);
}

class SettingPanelTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Also needed before the test, because other suites in the same process may have left
        // managers behind.
        ResetGlobals();
        // Fixes the screen size on which the pointer coordinates of the drag and tap test are
        // based.
        Engine::Platform::SetScreen(std::make_shared<Engine::HeadlessScreen>(1080, 1920));
        Engine::EnsureUiSystems();
        Quillmoor::Debug::SetEnabled(true);
        AudioBackend::Main().Clear();
        Engine::PlayerPrefs::Reset();
        // The folder belongs to this fixture object, so each test loads preferences from a place
        // of its own and not the volumes an earlier test stored.
        ASSERT_TRUE(Engine::PlayerPrefs::Load(folder / "playerprefs.json"));
        ASSERT_TRUE(Quillmoor::System::RegisterStandInAudioMixer(assets, MIXER_KEY));
        ASSERT_TRUE(
            assets.RegisterAsset("SFX_Button_Big", Engine::AudioClip{"SFX_Button_Big", 0.3f}));
        // The UI manager instantiates screens from the game's catalogue.
        if (!Engine::Assets::Main().IsValidKey("UI/SettingPanel")) {
            // The shared catalogue outlives the test and ResetGlobals() doesn't touch it. A key
            // can be registered once, so a second attempt would return false and fail the
            // assertion.
            ASSERT_TRUE(Quillmoor::UI::RegisterSettingPanelTemplate(Engine::Assets::Main()));
        }
        UIScreenRegistry::Register<SettingPanel>();

        ASSERT_TRUE(ManagerHub::RegisterManager<SoundManager>(
            [this](Engine::GameObject& object) -> Manager* {
                // The sound manager is given the fixture's own catalogue, which holds the mixer
                // and the button clip; the panel's template lies in the shared one.
                return object.AddComponent<SoundManager>(assets);
            }));
        ASSERT_TRUE(ManagerHub::RegisterManager<UIManager>());
        ManagerHub* hub = ManagerHub::Instance();
        ASSERT_NE(hub, nullptr);
        // Has to be set before Initialize(), and match the key under which the mixer was
        // registered above.
        hub->audioMixerKey = MIXER_KEY;
        Engine::Task<void> init = hub->Initialize();
        for (int i = 0; i < 30 && !init.IsDone(); ++i)
            loop.Tick();
        ASSERT_TRUE(init.IsDone());
        init.GetResult();
        sound = ManagerHub::Sound();
        ui = ManagerHub::UI();
        ASSERT_NE(sound, nullptr);
        ASSERT_NE(ui, nullptr);
    }
    void TearDown() override {
        Engine::Input::Reset();
        Engine::EventSystem::Current().Reset();
        Engine::Platform::SetScreen(nullptr);
        Quillmoor::Debug::SetEnabled(false);
        // Done while the fixture's catalogue and loop still exist: members are destroyed after
        // TearDown(), and the sound manager was handed a reference to that catalogue.
        ResetGlobals();
        Engine::PlayerPrefs::Reset();
        AudioBackend::Main().Clear();
    }

    static void ResetGlobals() {
        ManagerHub::ResetRegistryForTesting();
        ManagerHub::ResetForTesting();
        GameLifeManager::ResetForTesting();
        UIScreenRegistry::ResetForTesting();
    }

    // Opens the panel and ticks until the task is done, for at most 10 frames. A failure is
    // recorded and gives null, and the result is read only from a finished task, so callers assert
    // on the pointer first.
    SettingPanel* Show() {
        auto task = ui->ShowUIAsync<SettingPanel>();
        for (int i = 0; i < 10 && !task.IsDone(); ++i)
            loop.Tick();
        EXPECT_TRUE(task.IsDone());
        SettingPanel* panel = task.IsDone() ? task.GetResult() : nullptr;
        EXPECT_NE(panel, nullptr);
        return panel;
    }

    // A parameter the mixer doesn't have becomes NAN, which no EXPECT_NEAR accepts, so a wrong
    // name fails the test instead of passing as some level.
    float MixerDb(const char* param) const {
        return sound->AudioMixer()->GetFloat(param).value_or(NAN);
    }

    // The sprite the channel's button shows.
    static std::string ImageOf(const Engine::Ref<Engine::Button>& button) {
        const auto& sprite = button->gameObject()->GetComponent<Engine::Image>()->GetSprite();
        return sprite ? sprite->name : std::string("none");
    }

    // How many times the button sound started, as one-shots.
    static int ButtonSounds() {
        // The journal is cleared in SetUp(), so this counts from the start of the test. Each entry
        // adds 1 if both conditions hold and 0 otherwise.
        int count = 0;
        for (const auto& event : AudioBackend::Main().Journal())
            count += event.kind == Engine::AudioEvent::Kind::PlayOneShot &&
                     event.clip == "SFX_Button_Big";
        return count;
    }

    EngineTest::TempFolder folder;
    Engine::Assets assets;
    Engine::Loop loop;
    Engine::Log::Capture log;
    SoundManager* sound = nullptr;
    UIManager* ui = nullptr;
};

const std::string ON = Quillmoor::UI::SETTING_PANEL_ON_SPRITE;
const std::string OFF = Quillmoor::UI::SETTING_PANEL_OFF_SPRITE;

TEST_F(SettingPanelTest, TheTemplateWiresEveryControlAndTheScreenIsAnOverlay) {
    EXPECT_EQ(SettingPanel::UI_PROPERTY.uiType, Quillmoor::UI::UIType::Overlay);
    EXPECT_EQ(SettingPanel::UI_PROPERTY.addressableKey, "UI/SettingPanel");
    ASSERT_NE(ui->FindProperty(typeid(SettingPanel)), nullptr);
    EXPECT_EQ(ui->FindProperty(typeid(SettingPanel))->AddressableKey, "UI/SettingPanel");
    // SetUp() has made sure that the key is present, so registering it again has to be refused.
    EXPECT_FALSE(Quillmoor::UI::RegisterSettingPanelTemplate(Engine::Assets::Main()))
        << "the key is taken once";

    SettingPanel* panel = Show();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->gameObject()->Parent(), ui->MainCanvas());
    for (const auto* slider : {&panel->masterSlider, &panel->bgmSlider, &panel->sfxSlider}) {
        // Tests that the reference is set before the next lines go through it.
        ASSERT_TRUE(*slider);
        EXPECT_EQ((*slider)->MinValue(), 0.0f);
        EXPECT_EQ((*slider)->MaxValue(), 1.0f);
    }
    for (const auto* button : {&panel->masterOnOffButton, &panel->bgmOnOffButton,
                               &panel->sfxOnOffButton, &panel->closeButton}) {
        ASSERT_TRUE(*button);
        EXPECT_NE((*button)->gameObject()->GetComponent<Engine::Image>(), nullptr);
    }
    ASSERT_NE(panel->onSprite, nullptr);
    ASSERT_NE(panel->offSprite, nullptr);
    EXPECT_EQ(panel->onSprite->name, ON);
    EXPECT_EQ(panel->offSprite->name, OFF);
}

// Covers three states: on with a volume, off with a volume kept, and on at volume 0. The last two
// look the same on the panel. Opening moves the sliders from code, and if that counted as a
// player's change, the 0 shown for the music would overwrite the stored 0.7.
TEST_F(SettingPanelTest, OpeningShowsTheStoredSettingsAndStoresNothing) {
    sound->SetMasterVolume(0.8f, true);
    sound->SetBGMVolume(0.7f, true);
    sound->EnableBGMChannel(false);   // off with a volume kept
    sound->SetSFXVolume(0.0f, true);  // on at volume 0
    // The watchers are connected after the settings above are made, so they count only what the
    // opening causes.
    int changes = 0;
    std::vector<Engine::Connection> watch;
    for (auto* value : {&sound->MasterVolume, &sound->BGMVolume, &sound->SFXVolume})
        watch.push_back(value->OnValueChanged.Connect([&](float) { ++changes; }));
    for (auto* value : {&sound->IsOnMaster, &sound->IsOnBGM, &sound->IsOnSFX})
        watch.push_back(value->OnValueChanged.Connect([&](bool) { ++changes; }));

    SettingPanel* panel = Show();
    ASSERT_NE(panel, nullptr);
    EXPECT_FLOAT_EQ(panel->masterSlider->Value(), 0.8f);
    EXPECT_FLOAT_EQ(panel->bgmSlider->Value(), 0.0f) << "a channel switched off shows 0";
    EXPECT_FLOAT_EQ(panel->sfxSlider->Value(), 0.0f);
    EXPECT_EQ(ImageOf(panel->masterOnOffButton), ON);
    EXPECT_EQ(ImageOf(panel->bgmOnOffButton), OFF);
    // The switch is on here, yet the button shows the off sprite because the volume is 0.
    EXPECT_EQ(ImageOf(panel->sfxOnOffButton), OFF);

    EXPECT_EQ(changes, 0) << "showing the panel changes no setting";
    EXPECT_FALSE(sound->IsOnBGM.Value());
    EXPECT_FLOAT_EQ(sound->BGMVolume.Value(), 0.7f) << "the stored volume survives the opening";
    EXPECT_NEAR(MixerDb("BGMVolume"), SILENT_DB, 1e-3);

    // So turning the music on again brings its volume back.
    panel->bgmOnOffButton->Press();
    EXPECT_TRUE(sound->IsOnBGM.Value());
    EXPECT_FLOAT_EQ(panel->bgmSlider->Value(), 0.7f);
    EXPECT_EQ(ImageOf(panel->bgmOnOffButton), ON);
    EXPECT_NEAR(MixerDb("BGMVolume"), Db(0.7f), 1e-3);
}

// Volume 0 and a channel switched off look alike on the panel but are stored differently. As the
// switch stays on at 0, raising the slider is enough to hear the music again.
TEST_F(SettingPanelTest, DraggingMusicToZeroKeepsItsSwitchOnAndDraggingUpNeedsNoToggle) {
    SettingPanel* panel = Show();
    ASSERT_NE(panel, nullptr);
    panel->bgmSlider->SetValue(0.0f);  // what a drag to the left end does
    EXPECT_TRUE(sound->IsOnBGM.Value());
    EXPECT_FLOAT_EQ(sound->BGMVolume.Value(), 0.0f);
    EXPECT_EQ(ImageOf(panel->bgmOnOffButton), OFF);
    EXPECT_NEAR(MixerDb("BGMVolume"), SILENT_DB, 1e-3);

    panel->bgmSlider->SetValue(0.6f);
    EXPECT_TRUE(sound->IsOnBGM.Value());
    EXPECT_FLOAT_EQ(sound->BGMVolume.Value(), 0.6f);
    EXPECT_EQ(ImageOf(panel->bgmOnOffButton), ON);
    EXPECT_NEAR(MixerDb("BGMVolume"), Db(0.6f), 1e-3);
    EXPECT_EQ(ButtonSounds(), 0) << "slider moves play nothing";

    // Moving the slider of a channel that is off switches it on.
    sound->EnableSFXChannel(false);
    // The slider has to set both the switch and the volume; with the volume alone the channel
    // would stay silent.
    panel->sfxSlider->SetValue(0.4f);
    EXPECT_TRUE(sound->IsOnSFX.Value());
    EXPECT_FLOAT_EQ(sound->SFXVolume.Value(), 0.4f);
    EXPECT_EQ(ImageOf(panel->sfxOnOffButton), ON);
    EXPECT_NEAR(MixerDb("SFXVolume"), Db(0.4f), 1e-3);
}

TEST_F(SettingPanelTest, ThePlayersFingerDragsTheMusicSliderToZeroAndTapsClose) {
    SettingPanel* panel = Show();
    ASSERT_NE(panel, nullptr);
    auto script = std::make_shared<Engine::ScriptedInputSource>();
    Engine::Input::SetSource(script);
    // The panel sits at the centre of the 1080 x 1920 screen: the music track spans x 340 to
    // 820 at y 940, the close button's centre is at (915, 1335).
    const double start = Engine::Time::UnscaledElapsedTime() + Engine::Loop::FIXED_DELTA_TIME;
    // Starts in the middle of the track, (580 - 340) / 480 = 0.5, and ends 90 units beyond its
    // left end, so the value has to be clamped to 0. The gesture lasts 0.2 s, or 12 frames, and
    // the 20 ticks below cover it with some to spare.
    script->Drag(start, {580.0f, 940.0f}, {250.0f, 940.0f}, 0.2);
    for (int i = 0; i < 20; ++i)
        loop.Tick();
    EXPECT_FLOAT_EQ(panel->bgmSlider->Value(), 0.0f);
    EXPECT_TRUE(sound->IsOnBGM.Value());
    EXPECT_FLOAT_EQ(sound->BGMVolume.Value(), 0.0f);
    EXPECT_EQ(ImageOf(panel->bgmOnOffButton), OFF);
    EXPECT_FLOAT_EQ(sound->MasterVolume.Value(), 1.0f) << "only the music slider moved";

    // The tap is set one step ahead of the current time, so that the coming ticks see it begin.
    script->Tap(Engine::Time::UnscaledElapsedTime() + Engine::Loop::FIXED_DELTA_TIME,
                {915.0f, 1335.0f});
    for (int i = 0; i < 3; ++i)
        loop.Tick();
    EXPECT_FALSE(panel->gameObject()->ActiveSelf());
    // Closing keeps the panel for reuse: it is inactive and waits in the pool.
    EXPECT_EQ(ui->PooledCount(typeid(SettingPanel)), 1);
}

// Runs the same steps on the three channels. The pointers to members in each case choose the
// slider, button, switch and volume to use, and param names the mixer level that has to follow.
TEST_F(SettingPanelTest, EachSwitchOffAndOnRestoresItsSliderWithAButtonSound) {
    struct Case {
        const char* name;
        Engine::Ref<Engine::Slider> SettingPanel::*slider;
        Engine::Ref<Engine::Button> SettingPanel::*button;
        Quillmoor::ObservableProperty<bool> SoundManager::*isOn;
        Quillmoor::ObservableProperty<float> SoundManager::*volume;
        const char* param;
    };
    const Case cases[] = {
        {"master", &SettingPanel::masterSlider, &SettingPanel::masterOnOffButton,
         &SoundManager::IsOnMaster, &SoundManager::MasterVolume, "MasterVolume"},
        {"music", &SettingPanel::bgmSlider, &SettingPanel::bgmOnOffButton, &SoundManager::IsOnBGM,
         &SoundManager::BGMVolume, "BGMVolume"},
        {"effects", &SettingPanel::sfxSlider, &SettingPanel::sfxOnOffButton, &SoundManager::IsOnSFX,
         &SoundManager::SFXVolume, "SFXVolume"},
    };
    SettingPanel* panel = Show();
    ASSERT_NE(panel, nullptr);
    // Never reset between cases, because the journal isn't either: the expected counts run 1 and 2
    // for master, 3 and 4 for music, 5 and 6 for effects.
    int sounds = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::Slider& slider = *(panel->*c.slider);
        Engine::Button& button = *(panel->*c.button);
        // A value other than 0 and 1 shows that switching on brings back this volume and not a
        // default.
        slider.SetValue(0.35f);
        ASSERT_FLOAT_EQ((sound->*c.volume).Value(), 0.35f);

        button.Press();
        // The sound is expected on this press too, even when it switches off the master or the
        // effects channel.
        EXPECT_EQ(ButtonSounds(), ++sounds);
        EXPECT_FALSE((sound->*c.isOn).Value());
        EXPECT_FLOAT_EQ(slider.Value(), 0.0f);
        EXPECT_EQ(ImageOf(panel->*c.button), OFF);
        EXPECT_FLOAT_EQ((sound->*c.volume).Value(), 0.35f) << "turning off keeps the volume";
        EXPECT_NEAR(MixerDb(c.param), SILENT_DB, 1e-3);

        // Besides testing the way back, this leaves the channel on, so the next case doesn't start
        // with the master off.
        button.Press();
        EXPECT_EQ(ButtonSounds(), ++sounds);
        EXPECT_TRUE((sound->*c.isOn).Value());
        EXPECT_FLOAT_EQ(slider.Value(), 0.35f);
        EXPECT_EQ(ImageOf(panel->*c.button), ON);
        EXPECT_NEAR(MixerDb(c.param), Db(0.35f), 1e-3);
    }
}

TEST_F(SettingPanelTest, CloseHidesThePanelIntoThePoolAndTheNextOpeningReadsTheSettingsAgain) {
    SettingPanel* panel = Show();
    ASSERT_NE(panel, nullptr);
    panel->closeButton->Press();
    EXPECT_FALSE(panel->gameObject()->ActiveSelf());
    EXPECT_EQ(panel->gameObject()->Parent(), ui->PoolParent());
    EXPECT_EQ(ui->PooledCount(typeid(SettingPanel)), 1);

    // Changed while the panel is hidden. The next opening gets the same object from the pool, so
    // the panel has to read the settings each time it is shown, not just when it is created.
    sound->SetSFXVolume(0.5f, true);
    SettingPanel* again = Show();
    EXPECT_EQ(again, panel);
    EXPECT_FLOAT_EQ(again->sfxSlider->Value(), 0.5f);
    EXPECT_EQ(ui->PooledCount(typeid(SettingPanel)), 0);
}

}  // namespace
