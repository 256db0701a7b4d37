// The audio output. Headless it is a recorder: every start and stop of a voice goes into a
// journal, and the voices sounding now can be listed, which is how tests hear the game.
// Sources drive it; game code never calls it directly. Main thread only.
//
//   Engine::AudioBackend::Main().Clear();
//   source->Play();
//   auto voices = Engine::AudioBackend::Main().Voices();   // one voice, the source's clip
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace Engine {

class AudioSource;

struct AudioVoice {
    int id = 0;
    /// Name of the source's object.
    std::string source{};
    std::shared_ptr<const AudioClip> clip{};
    bool loop = false;
    bool oneShot = false;
    /// 0..1, the source's volume times the one-shot's scale.
    float volume = 1.0f;
    /// Mixer group the voice goes to; empty when unrouted.
    std::string group{};
    /// Seconds played so far.
    float position = 0.0f;
};

struct AudioEvent {
    enum class Kind { Play, PlayOneShot, Stop, End };
    Kind kind = Kind::Play;
    std::string source{};
    std::string clip{};
    bool loop = false;
    float volume = 1.0f;
    std::string group{};
    /// Engine frame it happened in.
    std::int64_t frame = 0;
};

class AudioBackend {
public:
    /// The output every source uses.
    static AudioBackend& Main();

    /// Starts a voice for `owner`; returns its id.
    int Start(const AudioSource* owner, AudioVoice voice);
    /// Stops one voice (nothing for an id no longer sounding).
    void Stop(int voiceId);
    /// Stops every voice of `owner`.
    void StopAll(const AudioSource* owner);
    /// Moves `owner`'s voices on by `seconds`; voices that do not loop end at their clip's end.
    void Advance(const AudioSource* owner, float seconds);
    bool IsSounding(int voiceId) const;

    /// Voices sounding now, in start order.
    std::vector<AudioVoice> Voices() const;
    /// Everything that started, stopped or ended since the last Clear, in order.
    const std::vector<AudioEvent>& Journal() const { return _journal; }
    /// Forgets the journal (voices keep sounding).
    void Clear() { _journal.clear(); }

private:
    struct Live {
        const AudioSource* owner;
        AudioVoice voice;
    };
    void Record(AudioEvent::Kind kind, const AudioVoice& voice);

    std::vector<Live> _live;
    std::vector<AudioEvent> _journal;
    int _nextId = 1;
};

}  // namespace Engine
