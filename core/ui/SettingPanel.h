// The sound-settings screen: for each channel (master, music, effects) a volume slider and an
// on/off button, plus a close button. Every change goes straight to the sound manager.
//
//   co_await ManagerHub::UI()->ShowUIAsync<SettingPanel>();
//
// Opening the panel only shows the stored settings: the sliders are set without raising
// their events, so a channel that is switched off shows 0 but keeps its stored volume.
#pragma once
#include <any>
#include <array>
#include <memory>

#include "core/ui/UIBase.h"
#include "core/ui/UIPropertyAttribute.h"
#include "engine/Connection.h"
#include "engine/Ref.h"
#include "engine/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"

namespace Quillmoor::System {
class SoundManager;
}

namespace Quillmoor::UI {

class SettingPanel final : public UIBase {
public:
    static constexpr UIPropertyAttribute UI_PROPERTY{UIType::Overlay, "UI/SettingPanel"};

    // Wired by the screen's template. Sliders run from 0 to 1; each on/off button carries the
    // image that shows onSprite or offSprite.
    Engine::Ref<Engine::Slider> masterSlider;
    Engine::Ref<Engine::Slider> bgmSlider;
    Engine::Ref<Engine::Slider> sfxSlider;
    Engine::Ref<Engine::Button> masterOnOffButton;
    Engine::Ref<Engine::Button> bgmOnOffButton;
    Engine::Ref<Engine::Button> sfxOnOffButton;
    Engine::Ref<Engine::Button> closeButton;
    std::shared_ptr<const Engine::Sprite> onSprite;
    std::shared_ptr<const Engine::Sprite> offSprite;

    /// Shows each channel's state: the slider at its volume (0 while switched off), the button
    /// on while the channel is on with a volume above 0. Stores nothing. The data is ignored.
    void OnEnter(const std::any& data) override;

    /// A slider moved to `volume` (0..1): switches the channel on when it was off and the
    /// volume is above 0, then stores the volume.
    void OnChangedMasterVolume(float volume);
    void OnChangedBGMVolume(float volume);
    void OnChangedSFXVolume(float volume);
    /// Flips the channel's switch with a button sound; the slider shows the stored volume
    /// again when turned on, 0 when turned off.
    void OnClickMasterOnOff();
    void OnClickBGMOnOff();
    void OnClickSFXOnOff();
    /// Hides the panel through the UI manager.
    void OnClickClose();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    enum class Channel { Master = 0, BGM = 1, SFX = 2 };

    void OnChangedVolume(Channel channel, float volume);
    void OnClickOnOff(Channel channel);
    Engine::Slider* SliderOf(Channel channel) const;
    Engine::Button* ButtonOf(Channel channel) const;
    void ShowOnOff(Channel channel, bool on) const;

    std::array<Engine::Connection, 7> _bindings;
};

}  // namespace Quillmoor::UI
