// The boss and escape popups through the real UI manager: what they show, in either language,
// and that they hide themselves after their animation times.
#include <gtest/gtest.h>

#include <string>

#include "battle/popup/InGameBossPopup.h"
#include "battle/popup/InGameEscapePopup.h"
#include "core/data/GetData.h"
#include "core/data/rows/CharacterData.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/battle/ui/HudFixture.h"

namespace {

using namespace HudTest;

class AnnouncePopupTest : public HudFixture {
protected:
    void SetUp() override {
        HudFixture::SetUp();
        StartBattle();
    }
    // The popup's type depends on T, so GetComponent needs the "template" keyword. A missing child
    // is not checked for: both popups must have Banner/IMG_Profile.
    template <typename T>
    static Engine::Image* Profile(const T& popup) {
        return popup.gameObject()
            ->FindChild("Banner/IMG_Profile")
            ->template GetComponent<Engine::Image>();
    }
};

TEST_F(AnnouncePopupTest, TheBossPopupNamesTheBossInEitherLanguageAndHidesItself) {
    constexpr int BOSS = 14101;
    // Find returns a reference and cannot answer null, so the ID is compared to be sure the row
    // really is the boss's.
    const auto& row = Tamsel::DataControl::GetData<Tamsel::Zqv::CharacterData>::Find(BOSS);
    ASSERT_EQ(row.ID, BOSS);
    std::vector<std::string> names;
    for (System::Language language : {System::Language::EN, System::Language::KO}) {
        Local()->ChangeLanguage(language);
        // Each language starts with an empty sound record; otherwise the second round would also
        // see the first round's start sound.
        Engine::AudioBackend::Main().Clear();
        auto* popup = Show<InGame::InGameBossPopup>(BOSS);
        ASSERT_NE(popup, nullptr);
        Engine::Ref<InGame::InGameBossPopup> shown = popup;
        auto* name =
            popup->gameObject()->FindChild("Banner/TXT_Name")->GetComponent<Engine::Text>();
        EXPECT_EQ(name->GetText(), Local()->GetLocalizedString(row.Name));
        names.push_back(name->GetText());
        EXPECT_EQ(Profile(*popup)->GetSprite(), Atlas()->GetCharacterIdleSprite(BOSS));
        EXPECT_EQ(Sounds(), std::vector<std::string>{"SFX_Boss_Start"});

        const float shownFor = popup->EnterAnimationTime() + popup->ExitAnimationTime();
        EXPECT_GT(shownFor, 1.0f);
        // The two waits bracket the hide: with a shown time of 1.5 s the popup is checked at 1.4 s
        // and again at 1.6 s.
        Seconds(shownFor - 0.1);
        EXPECT_TRUE(shown.IsAlive()) << "still announcing";
        Seconds(0.2);
        EXPECT_FALSE(shown.IsAlive()) << "hidden by itself";
        Seconds(popup->ExitAnimationTime() + 0.1);
    }
    // The check inside the loop compares the text with the same lookup the test itself makes, so
    // it would also pass if the language never changed. These literal names prove that the two
    // rounds differ.
    EXPECT_EQ(names, (std::vector<std::string>{"Bog Troll King", "늪 트롤 왕"}));
}

TEST_F(AnnouncePopupTest, TheEscapePopupStandsTheUnitOnItsPivotAtItsNativeSize) {
    constexpr int GRUNT = 12101;
    auto* popup = Show<InGame::InGameEscapePopup>(GRUNT);
    ASSERT_NE(popup, nullptr);
    Engine::Ref<InGame::InGameEscapePopup> shown = popup;
    Engine::Image* profile = Profile(*popup);
    const auto sprite = Atlas()->GetCharacterIdleSprite(GRUNT);
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(profile->GetSprite(), sprite);
    // Pivot and size live on the RectTransform, not on the base transform. Both are expected to
    // equal the sprite's own values, so a sprite with an off-centre pivot still stands where it
    // was drawn to stand.
    auto* rect = dynamic_cast<Engine::RectTransform*>(profile->transform());
    EXPECT_EQ(rect->Pivot(), (Engine::Vector2{sprite->pivotX, sprite->pivotY}));
    EXPECT_EQ(rect->SizeDelta(), (Engine::Vector2{sprite->width, sprite->height}));
    EXPECT_EQ(Sounds(), std::vector<std::string>{"SFX_Tutorial_Minion_3"});
    Seconds(popup->EnterAnimationTime() + popup->ExitAnimationTime() + 0.1);
    EXPECT_FALSE(shown.IsAlive());
}

}  // namespace
