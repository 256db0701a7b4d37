// Plays a list of sprites on a UI image, frame by frame: one pass takes `_playTime` seconds of
// engine time, each frame an equal share, and the last frame stays for its share too. A clip
// that does not loop deactivates its object after the pass and then calls its callback; a
// looping clip plays pass after pass and never calls back. Disabling the component (or its
// object) stops it; with `_isAutoPlay` it starts again from the first frame when enabled.
//
//   clip->Play([this] { OnIntroDone(); });
#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Sprite.h"
#include "engine/Task.h"
#include "engine/ui/Image.h"

namespace TamselFramework::UI {

class SpriteClip : public Engine::Component {
public:
    using SpriteList = std::vector<std::shared_ptr<const Engine::Sprite>>;

    SpriteClip() = default;

    // Authored with the screen.
    /// The image to animate; the image on this object when not set.
    Engine::Ref<Engine::Image> _image;
    /// The frames in playing order; none until authored.
    std::optional<SpriteList> _spriteList;
    /// Keep the image's size; otherwise every frame sizes the image to the sprite.
    bool _isMaintainSize = false;
    bool _isLoop = false;
    /// Play whenever the component is enabled.
    bool _isAutoPlay = false;
    /// Seconds of engine time for one pass through all frames.
    float _playTime = 1.0f;

    bool _isReady() const { return _image.IsAlive(); }
    Engine::Image* Image() const { return _image.Get(); }

    /// Activates the object when needed and plays from the first frame, replacing a pass that
    /// runs. Without frames it logs an error and plays nothing.
    void Play(std::function<void()> completeCallback);
    /// Stops playing and shows the first frame (the image keeps its size).
    void Stop();
    /// Shows frame `index`, a frame later when the image is not ready yet; an index outside
    /// the list is logged and changes nothing. Does not stop a pass that runs.
    void SetSprite(int index);
    /// Shows `sprite`, sized to it unless `_isMaintainSize`.
    void SetSprite(const std::shared_ptr<const Engine::Sprite>& sprite);
    /// Stops the pass that runs, if any.
    void ClearPlayRoutine();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    static constexpr const char* PLAY_ROUTINE = "Co_Play";

    Engine::Task<void> Co_Play(std::function<void()> completeCallback);
    Engine::Task<void> SetSpriteWhenReady(int index);
    void ShowFrame(int index);
    /// Logs and answers false when there is nothing to play.
    bool HasFrames() const;

    bool _playRoutine = false;
};

}  // namespace TamselFramework::UI
