/*
 * Connects the sound settings' sliders and buttons to the sound manager, with one shared path for
 * volume changes and one for switches. Awake subscribes small per-channel handlers, which pass
 * their Channel to OnChangedVolume or OnClickOnOff; these pick the channel's row in CHANNELS and
 * reach the manager through its member pointers. The manager holds the settings and the panel
 * keeps no copy, so OnEnter reads them again at each showing. Without a sound manager the panel
 * still opens, but its sound controls do nothing.
 */
#include "core/ui/SettingPanel.h"

#include "core/sound/SoundManager.h"
#include "core/system/ManagerHub.h"
#include "core/ui/UIManager.h"

namespace Quillmoor::UI {

namespace {

using System::SoundManager;

// One channel's switch, volume and setters on the sound manager.
struct ChannelAccess {
    // Pointers to members, not to values: they are applied to whatever manager Sound() returns at
    // the time of use, so the table holds no object that could go away.
    ObservableProperty<bool> SoundManager::*isOn;
    ObservableProperty<float> SoundManager::*volume;
    void (SoundManager::*enable)(bool);
    void (SoundManager::*setVolume)(float, bool);
};

// Indexed by static_cast<int>(channel), so the rows must stay in the order of Channel: Master 0,
// BGM 1, SFX 2. All rows have the same types, so a swapped pair would compile and drive the wrong
// channel.
constexpr ChannelAccess CHANNELS[] = {
    {&SoundManager::IsOnMaster, &SoundManager::MasterVolume, &SoundManager::EnableMasterChannel,
     &SoundManager::SetMasterVolume},
    {&SoundManager::IsOnBGM, &SoundManager::BGMVolume, &SoundManager::EnableBGMChannel,
     &SoundManager::SetBGMVolume},
    {&SoundManager::IsOnSFX, &SoundManager::SFXVolume, &SoundManager::EnableSFXChannel,
     &SoundManager::SetSFXVolume},
};

}  // namespace

void SettingPanel::Awake() {
    UIBase::Awake();
    // A widget that is not wired gets a default Connection, which keeps the array at seven
    // entries; OnDestroy calls Disconnect on that entry like on the others.
    auto bindSlider = [this](Engine::Slider* slider, void (SettingPanel::*handler)(float)) {
        return slider != nullptr ? slider->OnValueChanged.Connect(
                                       [this, handler](float v) { (this->*handler)(v); })
                                 : Engine::Connection();
    };
    auto bindButton = [this](Engine::Button* button, void (SettingPanel::*handler)()) {
        return button != nullptr ? button->OnClick.Connect([this, handler] { (this->*handler)(); })
                                 : Engine::Connection();
    };
    _bindings = {
        bindSlider(masterSlider.Get(), &SettingPanel::OnChangedMasterVolume),
        bindSlider(bgmSlider.Get(), &SettingPanel::OnChangedBGMVolume),
        bindSlider(sfxSlider.Get(), &SettingPanel::OnChangedSFXVolume),
        bindButton(masterOnOffButton.Get(), &SettingPanel::OnClickMasterOnOff),
        bindButton(bgmOnOffButton.Get(), &SettingPanel::OnClickBGMOnOff),
        bindButton(sfxOnOffButton.Get(), &SettingPanel::OnClickSFXOnOff),
        bindButton(closeButton.Get(), &SettingPanel::OnClickClose),
    };
}

// The connected lambdas hold a raw this, so they must be cut before the panel's memory goes.
void SettingPanel::OnDestroy() {
    for (Engine::Connection& binding : _bindings)
        binding.Disconnect();
}

void SettingPanel::OnEnter(const std::any&) {
    SoundManager* sound = System::ManagerHub::Sound();
    if (sound == nullptr)
        return;
    for (Channel channel : {Channel::Master, Channel::BGM, Channel::SFX}) {
        const ChannelAccess& access = CHANNELS[static_cast<int>(channel)];
        const bool isOn = (sound->*access.isOn).Value();
        const float volume = (sound->*access.volume).Value();
        // On with volume 0 counts as off for the button, since nothing would be heard.
        ShowOnOff(channel, isOn && volume > 0.0f);
        // Without notifying: a channel that is off must not store volume 0 by being shown.
        if (Engine::Slider* slider = SliderOf(channel))
            slider->SetValueWithoutNotify(isOn ? volume : 0.0f);
    }
}

void SettingPanel::OnChangedMasterVolume(float volume) {
    OnChangedVolume(Channel::Master, volume);
}
void SettingPanel::OnChangedBGMVolume(float volume) {
    OnChangedVolume(Channel::BGM, volume);
}
void SettingPanel::OnChangedSFXVolume(float volume) {
    OnChangedVolume(Channel::SFX, volume);
}
void SettingPanel::OnClickMasterOnOff() {
    OnClickOnOff(Channel::Master);
}
void SettingPanel::OnClickBGMOnOff() {
    OnClickOnOff(Channel::BGM);
}
void SettingPanel::OnClickSFXOnOff() {
    OnClickOnOff(Channel::SFX);
}

void SettingPanel::OnChangedVolume(Channel channel, float volume) {
    SoundManager* sound = System::ManagerHub::Sound();
    if (sound == nullptr)
        return;
    const ChannelAccess& access = CHANNELS[static_cast<int>(channel)];
    // Dragging a switched-off channel from 0 to 0.4 calls enable(true), then stores 0.4 and shows
    // onSprite. Dragging to 0 stores 0 and shows offSprite, without a call to enable.
    if (volume > 0.0f && !(sound->*access.isOn).Value())
        (sound->*access.enable)(true);
    (sound->*access.setVolume)(volume, true);
    ShowOnOff(channel, volume > 0.0f);
}

void SettingPanel::OnClickOnOff(Channel channel) {
    SoundManager* sound = System::ManagerHub::Sound();
    if (sound == nullptr)
        return;
    const ChannelAccess& access = CHANNELS[static_cast<int>(channel)];
    // Requested before the switch changes, so the click that turns SFX off still asks for its
    // sound while that channel is on.
    sound->PlaySFX(System::SFX::SFX_Button_Big);
    const bool turnOn = !(sound->*access.isOn).Value();
    (sound->*access.enable)(turnOn);
    ShowOnOff(channel, turnOn);
    // The volume comes from the manager because the slider stands at 0 while the channel is off.
    // With 0.7 stored, turning off shows 0 and turning on shows 0.7 again; a notifying set would
    // send the 0 through OnChangedVolume and overwrite the 0.7.
    if (Engine::Slider* slider = SliderOf(channel))
        slider->SetValueWithoutNotify(turnOn ? (sound->*access.volume).Value() : 0.0f);
}

// Hiding pools the panel instead of destroying it, so the bindings made in Awake serve later
// showings too.
void SettingPanel::OnClickClose() {
    if (System::UIManager* ui = System::ManagerHub::UI())
        ui->HideUI(this);
}

Engine::Slider* SettingPanel::SliderOf(Channel channel) const {
    switch (channel) {
        case Channel::Master:
            return masterSlider.Get();
        case Channel::BGM:
            return bgmSlider.Get();
        case Channel::SFX:
            return sfxSlider.Get();
    }
    // Reached only by a value outside the enum. Callers test for null in any case, as an unwired
    // slider gives null as well.
    return nullptr;
}

Engine::Button* SettingPanel::ButtonOf(Channel channel) const {
    switch (channel) {
        case Channel::Master:
            return masterOnOffButton.Get();
        case Channel::BGM:
            return bgmOnOffButton.Get();
        case Channel::SFX:
            return sfxOnOffButton.Get();
    }
    return nullptr;
}

// Does nothing when the button is not wired or its object carries no Image.
void SettingPanel::ShowOnOff(Channel channel, bool on) const {
    Engine::Button* button = ButtonOf(channel);
    if (button == nullptr)
        return;
    if (auto* image = button->gameObject()->GetComponent<Engine::Image>())
        image->SetSprite(on ? onSprite : offSprite);
}

}  // namespace Quillmoor::UI
