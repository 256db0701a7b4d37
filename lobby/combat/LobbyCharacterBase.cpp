/*
 * Moves one wanderer about its box and lets a touch interrupt it with an attack. Initialize
 * dresses the body, takes a first step and starts the RandomMove loop; each step is a tween held
 * in _moveTween, separate from the coroutines. Touch stops the loop and starts PlayAttack, which
 * starts it again when the attack is over, while _isCanTouch shuts out touches in between. Setup
 * has to come first, since the steps and the attack reach the animator and sprites through its
 * references.
 */
#include "lobby/combat/LobbyCharacterBase.h"

#include <cmath>
#include <string>

#include "battle/unit/SpriteRendererGroup.h"
#include "core/data/DataManager.h"
#include "core/sound/SoundManager.h"
#include "core/system/ManagerHub.h"
#include "engine/Await.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/tween/Tweens.h"
#include "lobby/deck/DeckServices.h"

namespace Quillmoor::Lobby {

namespace {

constexpr const char* RANDOM_MOVE = "RandomMove";
constexpr const char* PLAY_ATTACK = "PlayAttack";

/// The sprite part of a sprite key ("Character;10001_Idle" -> "10001_Idle").
std::string SpriteName(const std::string& key) {
    const auto split = key.find(';');
    return split == std::string::npos ? key : key.substr(split + 1);
}

}  // namespace

void LobbyCharacterBase::Setup(Character::SpriteRendererGroup* spriteGroup,
                               Engine::Animator* animator, Engine::SpriteRenderer* body) {
    _spriteGroup = spriteGroup;
    _animator = animator;
    _body = body;
}

void LobbyCharacterBase::Initialize(std::int32_t charId) {
    _charId = charId;
    const Tamsel::Zqv::CharacterData* row = DeckServices::FindCharacter(charId);
    if (System::DataManager* data = DeckServices::Data())
        _spriteLibrary = data->GetSpriteLibrary(charId);
    if (Engine::SpriteRenderer* body = _body.Get(); body != nullptr && row != nullptr) {
        const std::string sprite = SpriteName(row->IdleSpriteKey);
        // The character's own library is asked first, by the part after ';'; the fallback takes
        // the whole key. If both give nothing, the body's sprite stays as it was.
        std::shared_ptr<const Engine::Sprite> shown =
            _spriteLibrary ? _spriteLibrary->GetSprite(sprite) : nullptr;
        if (!shown)
            shown = DeckServices::Sprite(row->IdleSpriteKey);
        if (shown)
            body->SetSprite(shown);
    }
    _isCanTouch = true;
    RandomMoveInternal();
    StartCoroutine(RandomMove(), RANDOM_MOVE);
}

void LobbyCharacterBase::RandomMoveInternal() {
    Engine::Transform* self = transform();
    const Engine::Vector3 from = self->LocalPosition();
    const Engine::Vector2 p{from.x, from.y};
    Engine::RandomStream& random = Engine::Random::Cosmetic();
    Engine::Vector2 target = p;
    bool found = false;
    // At the corner (2.5, 2.5) only offsets with both parts at or below zero fit, about a quarter
    // of the draws, so the loop redraws until one lands inside or the tries run out.
    for (int tries = 0; tries < MAX_STEP_TRIES && !found; ++tries) {
        const float dx = random.Range(-1.0f, 1.0f);
        const float dy = random.Range(-1.0f, 1.0f);
        target = {p.x + dx, p.y + dy};
        found = !IsOutOfMap(target);
    }
    if (!found) {
        Engine::Log::Warning("[ LobbyCharacterBase ] no step found from (" + std::to_string(p.x) +
                             ", " + std::to_string(p.y) + "); the wanderer stays");
        return;
    }
    if (Engine::Animator* animator = _animator.Get())
        animator->Play(MOVE_STATE, 0, 0.0f);
    const Engine::Vector2 direction{target.x - p.x, target.y - p.y};
    if (Character::SpriteRendererGroup* group = _spriteGroup.Get())
        group->SetDirection(direction);
    // A step still walking would fight this one for the position.
    _moveTween.Kill();
    // A step from (0, 0) to (0.6, 0.8) is 1 unit long and takes 2 seconds. The longest, near 1.41
    // units, takes about 2.8, more than the shortest wait, so the next step can find this one
    // unfinished.
    const float distance = std::hypot(direction.x, direction.y);
    // The callback holds its own reference and checks it, because the animator may be gone when
    // the walk ends.
    Engine::Ref<Engine::Animator> animator = _animator;
    _moveTween =
        Engine::Tweens::LocalMove(self, {target.x, target.y, 0.0f}, distance / MOVEMENT_SPEED)
            .SetEase(Engine::Ease::Linear)
            .OnComplete([animator] {
                if (Engine::Animator* a = animator.Get())
                    a->Play(IDLE_STATE, 0, 0.0f);
            });
}

Engine::Task<void> LobbyCharacterBase::RandomMove() {
    // Nothing inside ends this loop; Touch and OnDestroy stop it from outside. The wait comes
    // first, as Initialize has already taken a step.
    while (true) {
        const float wait = Engine::Random::Cosmetic().Range(DELAY_MIN, DELAY_MAX);
        co_await Engine::WaitForSeconds(wait);
        RandomMoveInternal();
    }
}

void LobbyCharacterBase::Touch() {
    if (!_isCanTouch)
        return;
    const Tamsel::Zqv::CharacterData* row = DeckServices::FindCharacter(_charId);
    if (System::SoundManager* sound = System::ManagerHub::Sound()) {
        if (row != nullptr && row->CharacterType == Tamsel::Zqv::CharacterType::Hero) {
            sound->PlaySFX(System::SFX::SFX_Tutorial_Hero);
        } else {
            const int voice = Engine::Random::Cosmetic().Range(1, 4);
            sound->PlaySFX("SFX_Tutorial_Minion_" + std::to_string(voice));
        }
    }
    StopCoroutine(RANDOM_MOVE);
    StartCoroutine(PlayAttack(), PLAY_ATTACK);
}

Engine::Task<void> LobbyCharacterBase::PlayAttack() {
    _isCanTouch = false;
    if (Engine::Animator* animator = _animator.Get())
        animator->Play(ATTACK_STATE, 0, 0.0f);
    co_await Engine::EndOfFrame();
    co_await Engine::EndOfFrame();
    // With the animator gone the length stays 0, and the routine still goes on to make the
    // wanderer touchable again.
    float length = 0.0f;
    if (Engine::Animator* animator = _animator.Get())
        length = animator->GetCurrentAnimatorStateInfo(0).length;
    co_await Engine::WaitForSeconds(length);
    _isCanTouch = true;
    if (Engine::Animator* animator = _animator.Get())
        animator->Play(IDLE_STATE, 0, 0.0f);
    // The loop opens with its wait, so the next step comes 2 to 6 seconds after the attack.
    StartCoroutine(RandomMove(), RANDOM_MOVE);
}

bool LobbyCharacterBase::IsOutOfMap(Engine::Vector2 localPosition) {
    return localPosition.x < MIN_X || localPosition.x > MAX_X || localPosition.y < MIN_Y ||
           localPosition.y > MAX_Y;
}

void LobbyCharacterBase::OnDestroy() {
    // The walk is a tween, so stopping the coroutines alone would leave it running on this
    // transform.
    StopAllCoroutines();
    _moveTween.Kill();
}

}  // namespace Quillmoor::Lobby
