/*
 * Plays a list of sprites on an image as a timed sequence. Play ends any earlier routine and
 * starts Co_Play, whose steps go through SetSprite by index and ShowFrame to the sprite overload
 * that touches the image. Stop and OnDisable end the routine through ClearPlayRoutine. While
 * _isReady is false, showing a sprite by index is put off to the next frame.
 */
#include "framework/ui/SpriteClip.h"

#include <string>

#include "engine/Await.h"
#include "engine/GameObject.h"
#include "framework/debug/TamselDebug.h"

namespace TamselFramework::UI {

using Debug::TamselDebug;

namespace {

constexpr const char* LIST_IS_NULL = "[ SpriteClip ] _spriteList is null.";
constexpr const char* LIST_IS_EMPTY = "[ SpriteClip ] _spriteList is empty.";

}  // namespace

void SpriteClip::Awake() {
    if (!_image.IsAlive())
        _image = GetComponent<Engine::Image>();
}

void SpriteClip::OnEnable() {
    if (_isAutoPlay)
        Play(nullptr);
}

void SpriteClip::OnDisable() {
    ClearPlayRoutine();
}

bool SpriteClip::HasFrames() const {
    if (!_spriteList) {
        TamselDebug::LogError(LIST_IS_NULL);
        return false;
    }
    if (_spriteList->empty()) {
        TamselDebug::LogError(LIST_IS_EMPTY);
        return false;
    }
    return true;
}

void SpriteClip::Play(std::function<void()> completeCallback) {
    // Checked before anything changes, so a refused Play leaves the current routine and the
    // object's active state alone.
    if (!HasFrames())
        return;
    // With _isAutoPlay, activating starts a pass through OnEnable; the pass below replaces it.
    if (!gameObject()->ActiveSelf())
        gameObject()->SetActive(true);
    ClearPlayRoutine();
    _playRoutine = true;
    StartCoroutine(Co_Play(std::move(completeCallback)), PLAY_ROUTINE);
}

// Drops the running pass and its callback, then returns to the first sprite; the object stays
// active.
void SpriteClip::Stop() {
    ClearPlayRoutine();
    if (!_spriteList) {
        TamselDebug::LogError(LIST_IS_NULL);
        return;
    }
    if (_spriteList->empty()) {
        TamselDebug::LogError(LIST_IS_EMPTY);
        return;
    }
    if (Engine::Image* image = _image.Get())
        image->SetSprite(_spriteList->front());
}

void SpriteClip::ClearPlayRoutine() {
    if (!_playRoutine)
        return;
    StopCoroutine(PLAY_ROUTINE);
    _playRoutine = false;
}

Engine::Task<void> SpriteClip::Co_Play(std::function<void()> completeCallback) {
    if (!_isReady())
        co_await Engine::NextFrame();
    // Passes run one after another; only the first may end with the callback, so a looping
    // clip never calls back, even when it stops looping later.
    for (bool firstPass = true;; firstPass = false) {
        if (!firstPass)
            completeCallback = nullptr;
        // Ends without the callback and without deactivating the object, unlike a finished pass.
        if (!_spriteList || _spriteList->empty()) {
            TamselDebug::LogError(_spriteList ? LIST_IS_EMPTY : LIST_IS_NULL);
            co_return;
        }
        // _playTime covers a whole pass: 2 seconds over 4 sprites gives 0.5 seconds each. It is
        // worked out afresh for each pass.
        const float frameTime = _playTime / static_cast<float>(_spriteList->size());
        // The list is tested again after each wait, because it may have been replaced or shortened
        // meanwhile.
        for (std::size_t frame = 0; _spriteList && frame < _spriteList->size(); ++frame) {
            SetSprite(static_cast<int>(frame));
            co_await Engine::WaitForSeconds(frameTime);
        }
        if (!_isLoop)
            break;
    }
    // Deactivating ends this routine after the step it is in, so the callback still runs.
    gameObject()->SetActive(false);
    // The object is already inactive here, so a callback that calls Play again activates it anew
    // instead of being switched off afterwards.
    if (completeCallback)
        completeCallback();
}

void SpriteClip::SetSprite(int index) {
    if (_isReady()) {
        ShowFrame(index);
        return;
    }
    // Owned by the object, not the play routine: Stop does not cancel it.
    gameObject()->GetScope().Run(SetSpriteWhenReady(index));
}

Engine::Task<void> SpriteClip::SetSpriteWhenReady(int index) {
    // The component may be destroyed during the wait, so it is reached through a Ref afterwards
    // rather than through this.
    Engine::Ref<SpriteClip> self = this;
    co_await Engine::NextFrame();
    if (SpriteClip* clip = self.Get())
        clip->ShowFrame(index);
}

void SpriteClip::ShowFrame(int index) {
    if (!_spriteList) {
        TamselDebug::LogError(LIST_IS_NULL);
        return;
    }
    const int count = static_cast<int>(_spriteList->size());
    // With 4 sprites the valid indices are 0 to 3; anything else is logged and the image keeps its
    // sprite.
    if (index < 0 || index >= count) {
        TamselDebug::LogError("[ SpriteClip ] _spriteList.Count(" + std::to_string(count) +
                              ") is smaller than index(" + std::to_string(index) + ").");
        return;
    }
    SetSprite((*_spriteList)[static_cast<std::size_t>(index)]);
}

void SpriteClip::SetSprite(const std::shared_ptr<const Engine::Sprite>& sprite) {
    Engine::Image* image = _image.Get();
    if (image == nullptr) {
        TamselDebug::LogError("[ SpriteClip ] _image is null.");
        return;
    }
    image->SetSprite(sprite);
    // Unless the size is to be maintained, the image is resized for each sprite it is given.
    if (!_isMaintainSize)
        image->SetNativeSize();
}

}  // namespace TamselFramework::UI
