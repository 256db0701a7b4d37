// Plays clips on an object: one main clip (Play, Stop, IsPlaying, optionally looping) and any
// number of one-shots on top of it, sent to a mixer group or, without one, unrouted. Voices
// run on unscaled time, so pausing the game does not stretch its sounds.
//
//   auto* music = object->AddComponent<Engine::AudioSource>();
//   music->clip = clip;
//   music->loop = true;
//   music->Play();
//   effects->PlayOneShot(hitClip);   // overlaps whatever the source plays
#pragma once
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"

namespace Engine {

class AudioSource : public Component {
public:
    /// The main clip; taking another does not stop the one playing.
    std::shared_ptr<const AudioClip> clip{};
    /// Read when Play starts the main clip.
    bool loop = false;
    /// 0..1, read when a voice starts.
    float volume = 1.0f;
    /// Null: the voice goes straight to the output.
    std::shared_ptr<AudioMixerGroup> outputAudioMixerGroup{};

    ~AudioSource() override;

    /// Starts the main clip from its beginning, replacing a main voice that plays. Without a
    /// clip nothing plays.
    void Play();
    /// Stops the main clip and every one-shot of this source.
    void Stop();
    /// Whether the main clip sounds (one-shots do not count).
    bool IsPlaying() const;
    /// Plays `oneShot` once at volume × `volumeScale`, on top of everything else.
    void PlayOneShot(std::shared_ptr<const AudioClip> oneShot, float volumeScale = 1.0f);

protected:
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    int _mainVoice = 0;
};

}  // namespace Engine
