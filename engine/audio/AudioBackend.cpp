/*
 * Keeps one list of sounding voices for all sources and writes a journal entry whenever a voice
 * starts, is stopped or runs out. Voices are tagged with their owner, and time moves only when
 * that owner calls Advance. Erasing from the list preserves its order, so voices are listed as
 * they were started.
 */
#include "engine/audio/AudioBackend.h"

#include <algorithm>

#include "engine/Time.h"

namespace Engine {

AudioBackend& AudioBackend::Main() {
    static AudioBackend backend;
    return backend;
}

int AudioBackend::Start(const AudioSource* owner, AudioVoice voice) {
    // Ids count up from 1, which leaves 0 free for AudioSource to mean that it has no main voice.
    voice.id = _nextId++;
    voice.position = 0.0f;
    Record(voice.oneShot ? AudioEvent::Kind::PlayOneShot : AudioEvent::Kind::Play, voice);
    _live.push_back({owner, voice});
    return voice.id;
}

void AudioBackend::Stop(int voiceId) {
    auto it = std::find_if(_live.begin(), _live.end(),
                           [voiceId](const Live& l) { return l.voice.id == voiceId; });
    if (it == _live.end())
        return;
    // Recorded before the erase, because the voice is read through the iterator that the erase
    // invalidates.
    Record(AudioEvent::Kind::Stop, it->voice);
    _live.erase(it);
}

void AudioBackend::StopAll(const AudioSource* owner) {
    for (auto it = _live.begin(); it != _live.end();) {
        if (it->owner == owner) {
            Record(AudioEvent::Kind::Stop, it->voice);
            it = _live.erase(it);
        } else {
            ++it;
        }
    }
}

void AudioBackend::Advance(const AudioSource* owner, float seconds) {
    for (auto it = _live.begin(); it != _live.end();) {
        if (it->owner != owner) {
            ++it;
            continue;
        }
        AudioVoice& voice = it->voice;
        voice.position += seconds;
        const float length = voice.clip ? voice.clip->length : 0.0f;
        // The length check keeps the subtraction below from running forever on a zero length; such
        // a voice, or one without a clip, takes the ending branch instead.
        if (voice.loop && length > 0.0f) {
            // A step may span several loops: at length 2, position 1.5 plus 3 seconds gives 4.5,
            // then 2.5, then 0.5.
            while (voice.position >= length)
                voice.position -= length;
            ++it;
        } else if (voice.position >= length) {
            Record(AudioEvent::Kind::End, voice);
            it = _live.erase(it);
        } else {
            ++it;
        }
    }
}

bool AudioBackend::IsSounding(int voiceId) const {
    return std::any_of(_live.begin(), _live.end(),
                       [voiceId](const Live& l) { return l.voice.id == voiceId; });
}

std::vector<AudioVoice> AudioBackend::Voices() const {
    std::vector<AudioVoice> voices;
    voices.reserve(_live.size());
    for (const Live& l : _live)
        voices.push_back(l.voice);
    return voices;
}

void AudioBackend::Record(AudioEvent::Kind kind, const AudioVoice& voice) {
    _journal.push_back({kind, voice.source, voice.clip ? voice.clip->name : std::string{},
                        voice.loop, voice.volume, voice.group, Time::FrameCount()});
}

}  // namespace Engine
