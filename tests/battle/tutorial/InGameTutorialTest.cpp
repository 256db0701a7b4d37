// The battle asks the tutorial through its own registry, since the tutorial lives in the lobby
// library above it. Without a live tutorial the battle plays as for a player past it.
#include "battle/tutorial/InGameTutorial.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Loop.h"

namespace {

using Quillmoor::InGame::IInGameTutorial;
using Quillmoor::InGame::InGameTutorial;

// A tutorial in its summoning lesson with two scripted cards left.
class SummonLesson final : public Engine::Component, public IInGameTutorial {
public:
    // False here is the opposite of the answer given with no tutorial registered, so the test can
    // tell whether the call reached this object.
    bool IsClearTutorial() const override { return false; }
    bool IsSummonTutorial() const override { return true; }
    bool IsUseSkillTutorial() const override { return false; }
    void SetInGameTutorial() override { ++opened; }
    // Deals from the front and removes what it deals, so a second call continues where the first
    // stopped. It returns fewer than cnt cards once the deck runs out.
    std::vector<std::int32_t> GetSkillDeck(int cnt) override {
        std::vector<std::int32_t> dealt;
        // The size is cast to int so that a negative cnt deals nothing; compared as unsigned, it
        // would turn into a huge number and empty the deck.
        while (static_cast<int>(dealt.size()) < cnt && !deck.empty()) {
            dealt.push_back(deck.front());
            deck.erase(deck.begin());
        }
        return dealt;
    }

    int opened = 0;
    std::vector<std::int32_t> deck{11101, 43101};
};

class InGameTutorialTest : public ::testing::Test {
protected:
    // The registration is static and outlasts the test, so it is cleared here to keep a later test
    // from reaching this one's tutorial.
    void TearDown() override { InGameTutorial::Register(nullptr); }

    Engine::Loop loop;
};

TEST_F(InGameTutorialTest, TheRegisteredTutorialAnswersUntilItIsDestroyed) {
    enum class Tutorial { None, Registered, Destroyed };
    struct Case {
        const char* what;
        Tutorial tutorial;
        bool cleared, summon, opened;
        std::vector<std::int32_t> hand;
    };
    const Case cases[] = {
        {"none registered", Tutorial::None, true, false, false, {}},
        {"registered", Tutorial::Registered, false, true, true, {11101, 43101}},
        {"destroyed", Tutorial::Destroyed, true, false, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        InGameTutorial::Register(nullptr);
        // The lesson is created even when it will not be registered: its opened count staying 0
        // then shows that the registry does not find a tutorial by itself.
        auto* lesson = Engine::GameObject::Create("Tutorial")->AddComponent<SummonLesson>();
        if (c.tutorial != Tutorial::None)
            InGameTutorial::Register(lesson);
        // Nothing unregisters the lesson here. The registry itself must stop answering with it
        // once the object is destroyed.
        if (c.tutorial == Tutorial::Destroyed) {
            Engine::Object::Destroy(lesson->gameObject());
            loop.Tick();  // destruction happens at the end of a frame
            lesson = nullptr;
        }

        EXPECT_EQ(InGameTutorial::Get() != nullptr, c.tutorial == Tutorial::Registered);
        EXPECT_EQ(InGameTutorial::IsClearTutorial(), c.cleared);
        EXPECT_EQ(InGameTutorial::IsSummonTutorial(), c.summon);
        EXPECT_FALSE(InGameTutorial::IsUseSkillTutorial());
        // Called in every case, so it must also be harmless with no tutorial behind it.
        InGameTutorial::SetInGameTutorial();
        if (lesson != nullptr) {
            EXPECT_EQ(lesson->opened == 1, c.opened);
        }
        // Four cards are asked for but the lesson holds two, so the registered case gets both and
        // no filler; without a tutorial the hand is empty.
        EXPECT_EQ(InGameTutorial::GetSkillDeck(4), c.hand);
        if (lesson != nullptr)
            Engine::Object::Destroy(lesson->gameObject());
        loop.Tick();
    }
}

}  // namespace
