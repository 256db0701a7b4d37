// A mixer asset: named groups that sources send their output to, and exposed parameters
// (levels in decibels) that the game sets by name. Only exposed names can be set or read.
//
//   auto mixer = std::make_shared<Engine::AudioMixer>("Main", std::vector<std::string>{"BGM",
//   "SFX"},
//                                                     std::vector<std::string>{"MasterVolume"});
//   mixer->SetFloat("MasterVolume", -6.0f);
//   auto music = mixer->FindMatchingGroups("BGM");
#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class AudioMixer;

/// One output of a mixer. Sources hold it shared, so it outlives a released mixer asset.
class AudioMixerGroup {
public:
    AudioMixerGroup(std::string name, std::string mixerName)
        : _name(std::move(name)), _mixerName(std::move(mixerName)) {}
    const std::string& name() const { return _name; }
    const std::string& mixerName() const { return _mixerName; }

private:
    std::string _name;
    std::string _mixerName;
};

class AudioMixer {
public:
    /// Every exposed parameter starts at 0 dB.
    AudioMixer(std::string name, std::vector<std::string> groupNames,
               std::vector<std::string> exposedParameters);

    const std::string& name() const { return _name; }

    /// The groups whose name contains `subPath`, in declaration order; all for an empty one.
    std::vector<std::shared_ptr<AudioMixerGroup>> FindMatchingGroups(
        std::string_view subPath) const;

    /// Sets an exposed parameter in dB; false (and nothing set) for a name not exposed.
    bool SetFloat(std::string_view parameter, float decibels);
    /// The exposed parameter's value in dB, or nothing for a name not exposed.
    std::optional<float> GetFloat(std::string_view parameter) const;

private:
    std::string _name;
    std::vector<std::shared_ptr<AudioMixerGroup>> _groups;
    std::map<std::string, float, std::less<>> _parameters;
};

}  // namespace Engine
