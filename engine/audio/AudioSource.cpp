/*
 * Turns a source's current settings into voices and hands them to the shared backend, with itself
 * as owner. Only the main voice's id is remembered; one-shots are reached through ownership, when
 * the source stops, is disabled or is destroyed. Each update moves the source's own voices on.
 */
#include "engine/audio/AudioSource.h"

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/audio/AudioBackend.h"

namespace Engine {

namespace {

AudioVoice MakeVoice(const AudioSource& source, std::shared_ptr<const AudioClip> clip) {
    AudioVoice voice;
    voice.source = source.gameObject() != nullptr ? source.gameObject()->Name() : std::string{};
    voice.clip = std::move(clip);
    voice.volume = source.volume;
    voice.group = source.outputAudioMixerGroup ? source.outputAudioMixerGroup->name() : "";
    return voice;
}

}  // namespace

AudioSource::~AudioSource() {
    // A source that never woke gets no OnDestroy; its voices must still go.
    AudioBackend::Main().StopAll(this);
}

void AudioSource::Play() {
    AudioBackend& backend = AudioBackend::Main();
    if (_mainVoice != 0)
        backend.Stop(_mainVoice);
    // Cleared before the clip check, so that a Play without a clip leaves no old id behind.
    _mainVoice = 0;
    if (!clip)
        return;
    AudioVoice voice = MakeVoice(*this, clip);
    voice.loop = loop;
    _mainVoice = backend.Start(this, std::move(voice));
}

void AudioSource::Stop() {
    AudioBackend::Main().StopAll(this);
    _mainVoice = 0;
}

bool AudioSource::IsPlaying() const {
    // The id stays set after a clip runs out by itself, so the backend has to be asked as well.
    return _mainVoice != 0 && AudioBackend::Main().IsSounding(_mainVoice);
}

void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> oneShot, float volumeScale) {
    if (!oneShot)
        return;
    AudioVoice voice = MakeVoice(*this, std::move(oneShot));
    // MakeVoice has already filled in the source's volume: 0.5 with a scale of 0.4 plays at 0.2.
    voice.volume *= volumeScale;
    voice.oneShot = true;
    AudioBackend::Main().Start(this, std::move(voice));
}

void AudioSource::Update() {
    AudioBackend::Main().Advance(this, Time::UnscaledDeltaTime());
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::OnDestroy() {
    Stop();
}

}  // namespace Engine
