// What the battle asks of the tutorial, which lives in the lobby library above it. The lobby's
// tutorial manager implements IInGameTutorial and registers itself when it starts; the battle
// only talks to the registered one through InGameTutorial:
//
//   if (!InGameTutorial::IsClearTutorial()) InGameTutorial::SetInGameTutorial();
//   std::vector<std::int32_t> hand = InGameTutorial::GetSkillDeck(4);
//
// With none registered (tests, a build without the lobby) the tutorial counts as cleared: no
// lesson hooks, no scripted cards, aiming slows the battle. Main thread only.
#pragma once
#include <cstdint>
#include <vector>

#include "engine/Ref.h"

namespace Quillmoor::InGame {

class IInGameTutorial {
public:
    virtual ~IInGameTutorial() = default;
    /// True once the whole tutorial is cleared.
    virtual bool IsClearTutorial() const = 0;
    /// The summoning lesson (group 2) runs: aiming a card does not slow the battle.
    virtual bool IsSummonTutorial() const = 0;
    /// The skill lesson (group 3) runs: aiming a card does not slow the battle.
    virtual bool IsUseSkillTutorial() const = 0;
    /// Opens the battle lessons; called by the set-up after the stage manager's Initialize
    /// (the lessons listen to its Cost and CostInc), only while the tutorial is not cleared.
    virtual void SetInGameTutorial() = 0;
    /// Up to `cnt` ids taken from the front of the scripted card queue; empty once it is spent.
    virtual std::vector<std::int32_t> GetSkillDeck(int cnt) = 0;
};

class InGameTutorial {
public:
    /// Registers the tutorial the battle talks to (an engine object: held by handle, so a
    /// destroyed one reads as none). Null unregisters.
    static void Register(IInGameTutorial* tutorial);
    /// The registered tutorial, or null.
    static IInGameTutorial* Get();

    // The registered tutorial's answers; with none: cleared, no lesson, no scripted cards.
    static bool IsClearTutorial();
    static bool IsSummonTutorial();
    static bool IsUseSkillTutorial();
    static void SetInGameTutorial();
    static std::vector<std::int32_t> GetSkillDeck(int cnt);

private:
    static inline Engine::Ref<IInGameTutorial> _registered;
};

}  // namespace Quillmoor::InGame
