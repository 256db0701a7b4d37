/*
 * Deals the hand and runs the queue that refills played slots. Initialize fills userItemSkillIds
 * and hands the ids to the slots and the preview; later LoadNewSkillSlot queues a played slot and
 * starts RunRefills if no run is working. That coroutine moves the preview's id into the slot,
 * then draws a new one for the preview. userItemSkillIds has one entry per slot plus the preview's
 * at the end, and the draw relies on it to avoid repeats. _refillRunner names the one run that may
 * work on the queue.
 */
#include "battle/card/InGameSkillInput.h"

#include <algorithm>
#include <string>

#include "battle/card/InGameSkillNextSlot.h"
#include "battle/card/InGameSkillSlot.h"
#include "battle/skill/InGameSkillManager.h"
#include "battle/stage/InGameStageManager.h"
#include "battle/tutorial/InGameTutorial.h"
#include "battle/ui/InGameCostInfo.h"
#include "core/data/rows/ItemSkillData.h"
#include "core/save/SaveManager.h"
#include "core/system/Debug.h"
#include "core/system/ManagerHub.h"
#include "core/util/RandomUtil.h"
#include "engine/Await.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"

namespace Quillmoor::InGame {

namespace {

constexpr const char* IN_GAME_SCENE = "InGameScene";
/// Cards the tutorial deals at set-up and at each refill.
constexpr int TUTORIAL_DEAL_COUNT = 4;

bool IsInGameScene() {
    const Engine::Scene* scene = Engine::SceneManager::GetActiveScene();
    return scene != nullptr && scene->Name() == IN_GAME_SCENE;
}

}  // namespace

void InGameSkillInput::Initialize() {
    // A refill of an earlier deal stops at its next step.
    _refills.clear();
    // With 0 here a suspended run no longer finds its own number, so it ends at its next check
    // instead of filling a slot of the new deal.
    _refillRunner = 0;
    if (InGameCostInfo* cost = _costInfo.Get())
        cost->Initialize();
    // The ids come first: the loop and the preview below read the list without a bounds check. The
    // deal leaves it at slot count + 1 entries, so back() exists even with no slots.
    SetupUserItemSkillIds();
    Engine::Ref<InGameSkillInput> self = this;
    for (std::size_t i = 0; i < _slots.size(); ++i) {
        if (InGameSkillSlot* slot = _slots[i].Get()) {
            slot->Initialize(userItemSkillIds[i], static_cast<int>(i), [self] {
                if (InGameSkillInput* input = self.Get())
                    input->FeedbackNoCost();
            });
        }
    }
    if (InGameSkillNextSlot* next = _nextSlot.Get())
        next->Initialize(userItemSkillIds.back());
}

void InGameSkillInput::SetupUserItemSkillIds() {
    const int slotCount = static_cast<int>(_slots.size());
    const std::vector<int> valid = InGameSkillManager::Instance().GetValidItemSkillIds();
    userItemSkillIds = Common::RandomUtil::GetRandomList(valid, slotCount + 1);

    // Scripted cards replace the random deal; the first-battle rule below comes later and replaces
    // either one when it applies.
    if (!InGameTutorial::IsClearTutorial()) {
        const std::vector<std::int32_t> scripted =
            InGameTutorial::GetSkillDeck(TUTORIAL_DEAL_COUNT);
        userItemSkillIds.assign(scripted.begin(), scripted.end());
    }

    System::SaveManager* save = System::ManagerHub::Save();
    // The scene test keeps a hand set up in another scene from using up the first-battle flag.
    if (save != nullptr && save->IsFirstInGame().Value() && IsInGameScene()) {
        int best = 0;
        for (const Tamsel::Zqv::ItemSkillData* card : save->GetCharacterDecks()) {
            if (card != nullptr)
                best = std::max(best, card->ID);
        }
        // The best card takes slot 0 and is excluded from the rest, so it is not dealt twice. The
        // flag is cleared only in this branch; a deck without a character card leaves it set for a
        // later deal.
        if (best != 0) {
            userItemSkillIds.clear();
            userItemSkillIds.push_back(best);
            for (int id : Common::RandomUtil::GetRandomListWithException(valid, slotCount, {best}))
                userItemSkillIds.push_back(id);
            save->IsFirstInGame().SetValue(false);
        } else {
            Debug::LogWarning(
                "InGameSkillInput: no character card in the deck, the first battle deals as "
                "any other");
        }
    }

    // Too few cards: the rest of the hand (and the preview) stays empty.
    if (static_cast<int>(userItemSkillIds.size()) < slotCount + 1) {
        Debug::LogWarning("InGameSkillInput: " + std::to_string(userItemSkillIds.size()) +
                          " cards for " + std::to_string(slotCount + 1) + " places");
    }
    // Extra ids are cut and missing ones become 0: with three slots, cards 7 and 9 give 7, 9, 0,
    // 0, so the third slot and the preview are empty.
    userItemSkillIds.resize(static_cast<std::size_t>(slotCount) + 1, 0);
}

void InGameSkillInput::SetActiveSlots(bool isActive) {
    for (const auto& slot : _slots) {
        if (InGameSkillSlot* s = slot.Get())
            s->SetActive(isActive);
    }
}

void InGameSkillInput::FeedbackNoCost() {
    if (InGameCostInfo* cost = _costInfo.Get())
        cost->PlayNoCostAnimation();
}

void InGameSkillInput::SetupFeverTime(float duration) {
    if (InGameCostInfo* cost = _costInfo.Get())
        cost->SetupFeverTime(duration);
}

void InGameSkillInput::LoadNewSkillSlot(InGameSkillSlot* usedSlot, Engine::Transform* parent) {
    if (usedSlot == nullptr)
        return;
    // Hidden now, so the played card cannot be played again while earlier refills run.
    usedSlot->SetActive(false);
    usedSlot->gameObject()->SetActive(false);
    _refills.push_back(Refill{usedSlot, parent});
    // A run already at work reaches the new entry in its turn.
    if (_refillRunner != 0)
        return;
    // Run numbers only grow, so an old run is not mistaken for a new one: run 1 waits, a new deal
    // sets the runner to 0, the next play starts run 2, and run 1 wakes, compares 1 with 2 and
    // ends. The number is stored before the coroutine starts because its first check reads it.
    _refillRunner = ++_refillRuns;
    InGameStageManager::Instance().BattleScope().Run(RunRefills(_refillRunner), "LoadNewSkillSlot");
}

InGameCostInfo* InGameSkillInput::CostInfo() const {
    return _costInfo.Get();
}

int InGameSkillInput::DrawNextPreviewId() const {
    // During a refill the list still holds the played card and the preview's card now being dealt,
    // so neither is drawn straight back. A scripted tutorial card replaces the draw without being
    // checked against the hand.
    std::vector<int> exceptions = userItemSkillIds;
    exceptions.push_back(0);
    int id = Common::RandomUtil::GetRandomValueWithException(
        InGameSkillManager::Instance().EquipDeckIds(), exceptions);
    if (!InGameTutorial::IsClearTutorial()) {
        const std::vector<std::int32_t> scripted = InGameTutorial::GetSkillDeck(1);
        if (!scripted.empty())
            id = scripted.front();
    }
    return id;
}

Engine::Task<void> InGameSkillInput::RunRefills(int runner) {
    Engine::Ref<InGameSkillInput> self = this;
    // However this run ends (its queue done, the battle scope cancelled), the next play starts
    // a new one.
    struct Running {
        Engine::Ref<InGameSkillInput> input;
        int runner;
        ~Running() {
            // A superseded run finds another number here and leaves the newer run's claim alone.
            if (InGameSkillInput* i = input.Get(); i != nullptr && i->_refillRunner == runner)
                i->_refillRunner = 0;
        }
    } running{self, runner};

    // Asked again after each wait, since the hand may have been destroyed or dealt anew meanwhile;
    // null means stop.
    auto current = [&self, runner]() -> InGameSkillInput* {
        InGameSkillInput* input = self.Get();
        return input != nullptr && input->_refillRunner == runner ? input : nullptr;
    };

    while (InGameSkillInput* input = current()) {
        if (input->_refills.empty()) {
            input->_refillRunner = 0;
            co_return;
        }
        // A copy, because a new deal clears the queue during the waits. The entry itself stays at
        // the front until its refill is done, which keeps PendingRefills counting it.
        const Refill refill = input->_refills.front();

        co_await Engine::Delay(LOAD_NEWSLOT_DELAY_TIME);
        if (current() == nullptr)
            co_return;
        if (InGameSkillNextSlot* next = current()->_nextSlot.Get())
            co_await next->FadeOutUp();
        if (current() == nullptr)
            co_return;
        co_await Engine::Delay(LOAD_NEXTSLOT_FADEOUT_TIME);
        input = current();
        if (input == nullptr)
            co_return;

        // Looked up only after the waits, as these objects can vanish during them. Without a
        // preview the id is 0 and the slot comes back empty.
        InGameSkillSlot* slot = refill.usedSlot.Get();
        Engine::Transform* parent = refill.parent.Get();
        InGameSkillNextSlot* next = input->_nextSlot.Get();
        const int previewId = next != nullptr ? next->ItemSkillId() : 0;
        if (slot != nullptr) {
            // Initialize switches the slot's active flag off, so the card cannot be dragged during
            // its fade-in; SetActive(true) after the fade turns it on.
            slot->Initialize(previewId, slot->SlotIndex(), [self] {
                if (InGameSkillInput* i = self.Get())
                    i->FeedbackNoCost();
            });
            slot->gameObject()->SetActive(true);
            if (parent != nullptr)
                slot->transform()->SetParent(parent, false);
            slot->transform()->SetLocalPosition({0.0f, LOAD_NEWSLOT_RISE, 0.0f});
            Engine::CanvasGroup* group = slot->GetComponent<Engine::CanvasGroup>();
            if (group != nullptr)
                group->SetAlpha(0.0f);
            Engine::Sequence fadeIn = Engine::Tweens::CreateSequence();
            fadeIn.Append(Engine::Tweens::LocalMove(slot->transform(), {0.0f, 0.0f, 0.0f},
                                                    LOAD_NEWSLOT_FADEIN_TIME));
            if (group != nullptr)
                fadeIn.Join(Engine::Tweens::Fade(group, 1.0f, LOAD_NEWSLOT_FADEIN_TIME));
            co_await Engine::Tweens::WaitForCompletion(fadeIn);
            input = current();
            if (input == nullptr)
                co_return;
            slot = refill.usedSlot.Get();
            if (slot != nullptr) {
                // A fade cut short (its slot hidden again) still leaves the card in place.
                slot->transform()->SetLocalPosition({0.0f, 0.0f, 0.0f});
                if (group != nullptr && refill.usedSlot.Get() != nullptr)
                    group->SetAlpha(1.0f);
                slot->SetActive(true);
            }
        }

        // Drawn before the list is updated. With 11, 12, 13 in the slots and 14 as preview,
        // playing 12 excludes all four; if 15 comes up, the list becomes 11, 14, 13, 15.
        const int newId = input->DrawNextPreviewId();
        if (slot != nullptr) {
            const auto index = static_cast<std::size_t>(slot->SlotIndex());
            if (index < input->userItemSkillIds.size())
                input->userItemSkillIds[index] = previewId;
        }
        if (!input->userItemSkillIds.empty())
            input->userItemSkillIds.back() = newId;
        if (next = input->_nextSlot.Get(); next != nullptr) {
            // The new card is set after the fade-out, and the queue does not wait for the fade-in.
            next->SetData(newId);
            InGameStageManager::Instance().BattleScope().Run(next->FadeInUp(), "NextSlotFadeIn");
        }
        if (!input->_refills.empty())
            input->_refills.pop_front();
    }
}

}  // namespace Quillmoor::InGame
