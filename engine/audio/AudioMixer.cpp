/*
 * Builds a mixer's groups and parameter table once, then answers lookups by name.
 */
#include "engine/audio/AudioMixer.h"

namespace Engine {

AudioMixer::AudioMixer(std::string name, std::vector<std::string> groupNames,
                       std::vector<std::string> exposedParameters)
    : _name(std::move(name)) {
    // The group's own name is moved out of the argument, while the mixer's name is copied into
    // each group because later ones need it too.
    for (std::string& group : groupNames)
        _groups.push_back(std::make_shared<AudioMixerGroup>(std::move(group), _name));
    for (std::string& parameter : exposedParameters)
        _parameters.emplace(std::move(parameter), 0.0f);
}

std::vector<std::shared_ptr<AudioMixerGroup>> AudioMixer::FindMatchingGroups(
    std::string_view subPath) const {
    std::vector<std::shared_ptr<AudioMixerGroup>> found;
    for (const auto& group : _groups) {
        // This is a plain substring test, so "SF" finds "SFX", and an empty text is found at
        // position 0 of every name.
        if (group->name().find(subPath) != std::string::npos)
            found.push_back(group);
    }
    return found;
}

bool AudioMixer::SetFloat(std::string_view parameter, float decibels) {
    auto it = _parameters.find(parameter);
    // Looking up with find rather than the index operator keeps an unknown name from being added
    // to the table.
    if (it == _parameters.end())
        return false;
    it->second = decibels;
    return true;
}

std::optional<float> AudioMixer::GetFloat(std::string_view parameter) const {
    auto it = _parameters.find(parameter);
    if (it == _parameters.end())
        return std::nullopt;
    return it->second;
}

}  // namespace Engine
