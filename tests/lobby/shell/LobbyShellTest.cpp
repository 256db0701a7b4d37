// The lobby screen: its pages side by side, the menu and its tween lock, the locked pages'
// toasts, the counters following the save data, the character page's slide and the lobby
// lessons while the tutorial is not cleared.
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "core/sound/SoundType.h"
#include "core/system/GameFlowManager.h"
#include "core/system/LobbyState.h"
#include "core/util/CameraUtil.h"
#include "engine/camera/Camera.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/ScrollRect.h"
#include "lobby/shell/templates/LobbyLayout.h"
#include "lobby/tutorial/TutorialFocusItem.h"
#include "lobby/tutorial/TutorialFocusKeys.h"
#include "tests/lobby/shell/ShellFixture.h"

namespace {

using Quillmoor::Lobby::LobbyMenuButton;
using Quillmoor::Lobby::LobbyMenuType;
namespace Layout = Quillmoor::Lobby::LobbyLayout;

// Width of one page, and the right edge at which the row of menu buttons must end.
constexpr float W = 1080.0f;

// A page that counts how the menu enters and leaves it.
class SpyPage final : public Quillmoor::UI::UIBase {
public:
    void OnEnter(const std::any& data) override {
        // Notes only whether data came with the entry, so one list tells both how often the page
        // was entered and how: {"none"} is a single entry without data.
        entered.push_back(data.has_value() ? "data" : "none");
    }
    void OnExit() override { ++exits; }
    std::vector<std::string> entered;
    int exits = 0;
};

// Adds the taps, waits and look-ups that the tests below share. The fixture's `lobby` may be
// destroyed and placed anew within a test, so nothing taken from it should be kept across that.
class LobbyShellTest : public ShellTest::ShellFixture {
protected:
    // Taps a menu button through the real input and event system.
    void TapMenu(LobbyMenuType type, int frames = 3) { TapAt(Layout::MenuButtonTap(type), frames); }

    // Lets the menu's 0.2 s tweens end.
    void AfterTweens() { Frames(20); }

    // Counts by clip name over the whole list it is given. Tests that expect an exact number
    // therefore clear the audio journal just before the taps they count.
    static int Count(const std::vector<std::string>& sounds, Quillmoor::System::SFX sfx) {
        const std::string name = Quillmoor::System::SFXName(sfx);
        int n = 0;
        for (const std::string& s : sounds)
            n += s == name ? 1 : 0;
        return n;
    }

    // Looked up from the present lobby at each call, so it also works after a test has placed a
    // second one.
    Engine::Text* GoldLabel() const {
        return lobby->gameObject()
            ->FindChild("TopBar/Gold/TXT_Amount")
            ->GetComponentInChildren<Engine::Text>();
    }
};

TEST_F(LobbyShellTest, PagesSitOneScreenApartWithTheCombatPageShown) {
    OpenLobby();
    ASSERT_FALSE(HasFatalFailure());
    for (int i = 0; i < Quillmoor::Lobby::LOBBY_MENU_COUNT; ++i) {
        auto* page = Menu()->Popup(static_cast<LobbyMenuType>(i));
        ASSERT_NE(page, nullptr) << "page " << i;
        // With Combat at index 2 in the middle, page 0 stands at -2160, page 2 at 0 and page 4 at
        // 2160.
        EXPECT_FLOAT_EQ(RectOf(page)->AnchoredPosition().x, static_cast<float>(i - 2) * W)
            << "page " << i;
        EXPECT_FLOAT_EQ(RectOf(page)->AnchoredPosition().y, 0.0f);
    }
    EXPECT_EQ(Menu()->curIdx, 2);
    EXPECT_TRUE(Button(LobbyMenuType::Combat)->IsOpen());
    // The selection is held by the class and not by a button, so it has to name the button of this
    // very lobby.
    EXPECT_EQ(LobbyMenuButton::SelectedMenuButton(), Button(LobbyMenuType::Combat));
    // The real pages: the shop and the deck page in their places, the hero and level pages empty.
    EXPECT_NE(dynamic_cast<Quillmoor::Lobby::LobbyShopPopup*>(Menu()->Popup(LobbyMenuType::Shop)),
              nullptr);
    // The menu hands the page out as a screen and the lobby as a deck page; the cast goes across
    // to compare them as one object.
    EXPECT_EQ(lobby->lobbySkillPopup(),
              dynamic_cast<Quillmoor::Lobby::IDeckPage*>(Menu()->Popup(LobbyMenuType::Skill)));
    EXPECT_NE(lobby->CharDeck(), nullptr);
}

TEST_F(LobbyShellTest, APageChangeMovesEveryPageLeavesThemAllAndEntersOnlyTheTarget) {
    OpenLobby();
    ASSERT_FALSE(HasFatalFailure());
    struct Case {
        LobbyMenuType to;
        float shift;  // of every page, in screen widths
    };
    // The shift is the old index minus the new one, starting from Combat at 2: Shop at 0 gives 2,
    // Skill at 1 gives 1, Level at 4 gives -2.
    const Case cases[] = {
        {LobbyMenuType::Shop, 2.0f},
        {LobbyMenuType::Skill, 1.0f},
        {LobbyMenuType::Level, -2.0f},
    };
    for (const Case& c : cases) {
        // The lobby's own buttons in front of pages that count their entries.
        std::vector<SpyPage*> spies;
        std::vector<LobbyMenuButton*> buttons;
        std::vector<Quillmoor::UI::UIBase*> pages;
        // Buttons and pages are matched by position, and the position is the LobbyMenuType value,
        // so both lists must be filled in enum order.
        for (int i = 0; i < Quillmoor::Lobby::LOBBY_MENU_COUNT; ++i) {
            Engine::GameObject* go = Quillmoor::UI::TemplateKit::Stretched(
                *UI()->MainCanvas(), "Spy" + std::to_string(i));
            spies.push_back(go->AddComponent<SpyPage>());
            pages.push_back(spies.back());
            buttons.push_back(Button(static_cast<LobbyMenuType>(i)));
        }
        Menu()->Setup(buttons, pages);
        // The lock is shared by all menu buttons. It is cleared here so that nothing left by the
        // lobby's opening or by the case before is still set when Initialize opens Combat.
        LobbyMenuButton::ResetChanging();
        Menu()->Initialize();
        for (SpyPage* spy : spies)
            ASSERT_TRUE(spy->entered.empty()) << "the set-up opens Combat without entering it";
        // Taken after Initialize and right before the move, so the difference measured below is
        // the move alone.
        std::vector<float> before;
        for (SpyPage* spy : spies)
            before.push_back(RectOf(spy)->AnchoredPosition().x);

        // Called on the menu itself and not through a tap, which is why Level can be a target
        // although its button is locked.
        Menu()->MovePopups(c.to);

        for (int i = 0; i < Quillmoor::Lobby::LOBBY_MENU_COUNT; ++i) {
            SpyPage* spy = spies[static_cast<std::size_t>(i)];
            // No frame runs between the move and this check, so a slide spread over several frames
            // would fail here.
            EXPECT_FLOAT_EQ(RectOf(spy)->AnchoredPosition().x,
                            before[static_cast<std::size_t>(i)] + c.shift * W)
                << "page " << i << " moves at once, to " << static_cast<int>(c.to);
            EXPECT_EQ(spy->exits, 1) << "every page is left, the one shown too";
            const bool target = i == static_cast<int>(c.to);
            EXPECT_EQ(spy->entered,
                      target ? std::vector<std::string>{"none"} : std::vector<std::string>{})
                << "page " << i;
        }
        EXPECT_EQ(Menu()->curIdx, static_cast<int>(c.to));
        EXPECT_FLOAT_EQ(RectOf(spies[static_cast<std::size_t>(c.to)])->AnchoredPosition().x, 0.0f);
        for (SpyPage* spy : spies)
            Engine::Destroy(spy->gameObject());
        // Lets the destruction take effect before the next case builds spies with the same names.
        Frames(1);
    }
}

TEST_F(LobbyShellTest, APressDuringTheMenuTweensOnlySoundsAndAfterThemItSwitches) {
    OpenLobby();
    ASSERT_FALSE(HasFatalFailure());
    // A tap made while the lock is still set would only sound, so any tween left from the opening
    // has to end first.
    AfterTweens();
    Engine::AudioBackend::Main().Clear();
    // Two frames per tap keep both presses inside the lock: four frames are about 0.07 s at 60 a
    // second, against tweens of 0.2 s.
    TapMenu(LobbyMenuType::Shop, 2);
    ASSERT_EQ(Menu()->curIdx, 0) << "the shop page is shown";
    // Fatal, because the second press shows nothing unless the lock is set when it comes.
    ASSERT_TRUE(LobbyMenuButton::IsChanging());

    TapMenu(LobbyMenuType::Skill, 2);  // within 0.2 s of the first
    EXPECT_EQ(Count(Sounds(), Quillmoor::System::SFX::SFX_Button_Medium), 2) << "each press sounds";
    EXPECT_EQ(Menu()->curIdx, 0) << "the second press changes nothing";
    EXPECT_TRUE(Button(LobbyMenuType::Shop)->IsOpen());
    EXPECT_FALSE(Button(LobbyMenuType::Skill)->IsOpen());

    AfterTweens();
    EXPECT_FALSE(LobbyMenuButton::IsChanging());
    TapMenu(LobbyMenuType::Skill);
    EXPECT_EQ(Menu()->curIdx, 1);
    EXPECT_FALSE(Button(LobbyMenuType::Shop)->IsOpen());
    EXPECT_TRUE(Button(LobbyMenuType::Skill)->IsOpen());
    // The index and the open state change with the press, while the width follows its tween: the
    // tap's three frames are about 0.05 s of 0.2 s.
    EXPECT_LT(RectOf(Button(LobbyMenuType::Skill))->SizeDelta().x, LobbyMenuButton::SELECTED_WIDTH)
        << "the width is still on its way";
    AfterTweens();
    EXPECT_FLOAT_EQ(RectOf(Button(LobbyMenuType::Skill))->SizeDelta().x,
                    LobbyMenuButton::SELECTED_WIDTH);
    EXPECT_FLOAT_EQ(RectOf(Button(LobbyMenuType::Shop))->SizeDelta().x,
                    LobbyMenuButton::NOT_SELECTED_WIDTH);
}

// The buttons stand side by side by their widths; whichever is open, each tap point of the
// layout lies inside its own button.
TEST_F(LobbyShellTest, EveryMenuTapPointLiesInsideItsButtonWhicheverIsOpen) {
    OpenLobby();
    ASSERT_FALSE(HasFatalFailure());
    // Only the pages that open are listed; the Hero and Level buttons are locked. Combat is open
    // from the start, so the first round taps a button that is already open.
    for (LobbyMenuType open : {LobbyMenuType::Combat, LobbyMenuType::Shop, LobbyMenuType::Skill}) {
        AfterTweens();
        TapMenu(open);
        // The waits on both sides have different reasons: the one before the tap keeps the lock
        // from swallowing it, this one lets the widths come to rest before the corners are
        // measured.
        AfterTweens();
        ASSERT_TRUE(Button(open)->IsOpen());
        // Right edge of the button before, starting at the screen's left edge. Each button must
        // begin where the last one ended, and the final value must be the full width.
        float right = 0.0f;
        for (int i = 0; i < Quillmoor::Lobby::LOBBY_MENU_COUNT; ++i) {
            const auto type = static_cast<LobbyMenuType>(i);
            const Engine::Vector2 tap = Layout::MenuButtonTap(type);
            EXPECT_TRUE(RectOf(Button(type))->ContainsWorldPoint({tap.x, tap.y, 0.0f}))
                << "button " << i << " with " << static_cast<int>(open) << " open";
            const auto corners = RectOf(Button(type))->GetWorldCorners();
            EXPECT_NEAR(corners[0].x, right, 0.5f) << "no gap and no overlap before button " << i;
            right = corners[2].x;
        }
        EXPECT_NEAR(right, W, 0.5f);
    }
}

// A tween killed without its end (a scene change drops every tween) leaves the lock set; the
// next lobby entry clears it, so the menu is never dead.
TEST_F(LobbyShellTest, ALockLeftByAKilledTweenIsClearedWhenTheLobbyIsEntered) {
    OpenLobby();
    ASSERT_FALSE(HasFatalFailure());
    AfterTweens();
    // One frame only, so the tween is still running when all tweens are dropped below.
    TapMenu(LobbyMenuType::Shop, 1);
    ASSERT_TRUE(LobbyMenuButton::IsChanging());
    Engine::Tweens::Clear();
    // Longer than the tween would have lasted, so a lock still set afterwards is one that time
    // alone does not release.
    Frames(20);
    ASSERT_TRUE(LobbyMenuButton::IsChanging()) << "nothing ended the dropped tween";

    lobby->OnExit();
    lobby->OnEnter(std::any());
    // The entry opens Combat again and may set the lock for tweens of its own; those end normally
    // within this wait.
    AfterTweens();
    EXPECT_FALSE(LobbyMenuButton::IsChanging());
    EXPECT_TRUE(Button(LobbyMenuType::Combat)->IsOpen());
    TapMenu(LobbyMenuType::Skill);
    EXPECT_EQ(Menu()->curIdx, 1) << "the menu answers again";
}

TEST_F(LobbyShellTest, ALockedPageAnswersWithItsToastAndChangesNothing) {
    OpenLobby();
    ASSERT_FALSE(HasFatalFailure());
    AfterTweens();
    struct Case {
        LobbyMenuType type;
        std::int32_t text;
    };
    for (const Case& c : {Case{LobbyMenuType::Hero, 20011}, Case{LobbyMenuType::Level, 20012}}) {
        // The audio journal and the list of shown toasts both keep growing, so each round empties
        // them to see its own tap alone.
        Engine::AudioBackend::Main().Clear();
        DeckTest::FloatingNotification::Shown().clear();
        ASSERT_TRUE(Button(c.type)->IsLock());
        TapMenu(c.type, 5);
        const auto sounds = Sounds();
        EXPECT_EQ(Count(sounds, Quillmoor::System::SFX::SFX_OutGame_Fail), 1);
        // The fail sound takes the place of the usual press sound; it is not played on top of it.
        EXPECT_EQ(Count(sounds, Quillmoor::System::SFX::SFX_Button_Medium), 0);
        // Compares the whole list, so a second toast from the same tap would fail as well as a
        // wrong text or duration.
        EXPECT_EQ(DeckTest::FloatingNotification::Shown(),
                  (std::vector<DeckTest::FloatingNotification::NoticeData>{{c.text, 1.0f}}));
        EXPECT_EQ(Menu()->curIdx, 2);
        EXPECT_TRUE(Button(LobbyMenuType::Combat)->IsOpen());
        EXPECT_FALSE(Button(c.type)->IsOpen());
        // A refused tap starts no page change whose end could release the lock, so a lock set here
        // would block the taps that follow.
        EXPECT_FALSE(LobbyMenuButton::IsChanging());
    }
}

TEST_F(LobbyShellTest, TheCountersFollowTheSaveDataAndStaySubscribedOnce) {
    OpenLobby();
    ASSERT_FALSE(HasFatalFailure());
    // Belongs to the save data and not to the lobby, so the reference stays usable after the lobby
    // is destroyed below.
    auto& gold = Save()->Gold();
    EXPECT_EQ(GoldLabel()->GetText(), std::to_string(gold.Value()));
    gold.SetValue(1234567);
    // Read without a frame in between: the label is written by the change event itself, not by a
    // later update.
    EXPECT_EQ(GoldLabel()->GetText(), "1234567") << "plain digits, no grouping";

    // Remembered as a starting point, since others may listen to the same value. Entering twice
    // more must leave the count as it is; an entry that only added a listener would raise it by
    // two.
    const std::size_t subscribed = gold.OnValueChanged.Count();
    const std::size_t dia = Save()->Dia().OnValueChanged.Count();
    lobby->OnEnter(std::any());
    lobby->OnEnter(std::any());
    EXPECT_EQ(gold.OnValueChanged.Count(), subscribed);
    EXPECT_EQ(Save()->Dia().OnValueChanged.Count(), dia);
    Save()->Dia().SetValue(77);
    EXPECT_EQ(lobby->gameObject()
                  ->FindChild("TopBar/Dia/TXT_Amount")
                  ->GetComponent<Engine::Text>()
                  ->GetText(),
              "77");

    // A lobby that is gone is never called; the next one is served.
    Engine::Destroy(lobby->gameObject());
    Frames(1);
    EXPECT_LT(gold.OnValueChanged.Count(), subscribed);
    // Set while no lobby exists. A subscription left behind would be called here on a destroyed
    // object.
    gold.SetValue(5);
    PlaceLobby();
    ASSERT_FALSE(HasFatalFailure());
    // The new lobby was placed while the value was 5, so a label showing 6 can only come from its
    // own subscription, not from the text written at entry.
    gold.SetValue(6);
    EXPECT_EQ(GoldLabel()->GetText(), "6");
}

TEST_F(LobbyShellTest, QuickSlidesOfTheCharacterPageEndWhereTheyShould) {
    OpenLobby();
    ASSERT_FALSE(HasFatalFailure());
    // The lobby gives the page out through an interface, so it is cast to a component to reach its
    // rectangle.
    Engine::RectTransform* page = RectOf(dynamic_cast<Engine::Component*>(lobby->CharDeck()));
    EXPECT_FLOAT_EQ(page->AnchoredPosition().y, -1920.0f) << "parked one screen below";
    lobby->MoveCharDeckUp();
    Frames(5);
    // Five frames are about 0.08 s, so the page is still on its way. A slide that added 1920 to
    // wherever the page stood would now end above 0.
    lobby->MoveCharDeckUp();  // within 0.3 s
    Frames(40);
    EXPECT_FLOAT_EQ(page->AnchoredPosition().y, 0.0f) << "raised over the screen, not past it";
    lobby->MoveCharDeckDown();
    Frames(5);
    lobby->MoveCharDeckDown();
    // Forty frames are about 0.67 s, enough for a slide of 0.3 s even when it starts again at the
    // second call.
    Frames(40);
    EXPECT_FLOAT_EQ(page->AnchoredPosition().y, -1920.0f);
    lobby->MoveCharDeckUp();
    Frames(40);
    // The page is raised first so that the entry has something to undo, and no frame follows:
    // parking is a jump, not a slide.
    lobby->OnEnter(std::any());
    EXPECT_FLOAT_EQ(page->AnchoredPosition().y, -1920.0f) << "each entry parks it again";
}

TEST_F(LobbyShellTest, BeforeTheClearTheEntryStartsTheLobbyLessonWithScrollingOff) {
    OpenLobby(false);
    ASSERT_FALSE(HasFatalFailure());
    Frames(5);
    Engine::ScrollRect* shop =
        Menu()->Popup(LobbyMenuType::Shop)->gameObject()->GetComponent<Engine::ScrollRect>();
    // The deck page has its scroll area on a child object, while the shop page carries it on the
    // page object itself.
    Engine::ScrollRect* deck = Menu()
                                   ->Popup(LobbyMenuType::Skill)
                                   ->gameObject()
                                   ->GetComponentInChildren<Engine::ScrollRect>();
    ASSERT_NE(shop, nullptr);
    ASSERT_NE(deck, nullptr);
    EXPECT_FALSE(shop->Enabled());
    EXPECT_FALSE(deck->Enabled());
    EXPECT_NE(Tutorial()->TutorialPopupShown(), nullptr) << "the lobby lesson has started";

    // Raises the event alone, without playing the lesson. Scrolling must come back within the
    // call, as no frame runs before the checks.
    Tutorial()->OnTutorialComplete.Raise();
    EXPECT_TRUE(shop->Enabled());
    EXPECT_TRUE(deck->Enabled());

    // A lobby that is gone is not called at the clear; the next one is served.
    const std::size_t listeners = Tutorial()->OnTutorialComplete.Count();
    Engine::Destroy(lobby->gameObject());
    Frames(1);
    // Exactly one fewer: the lobby holds a single listener here and gives it up when it is
    // destroyed.
    EXPECT_EQ(Tutorial()->OnTutorialComplete.Count(), listeners - 1);
    Tutorial()->OnTutorialComplete.Raise();
    // The popup of the first lobby's lesson is removed, and two frames are run, so that the second
    // lobby starts without it.
    Tutorial()->DestroyTutorialPopup();
    Frames(2);
    PlaceLobby();
    ASSERT_FALSE(HasFatalFailure());
    Frames(5);
    // Fetched again, because `shop` pointed into the lobby that was destroyed.
    Engine::ScrollRect* next =
        Menu()->Popup(LobbyMenuType::Shop)->gameObject()->GetComponent<Engine::ScrollRect>();
    // Raising the event did not mark the tutorial as cleared, so this lobby too enters with
    // scrolling off and needs its own listener to turn it on.
    EXPECT_FALSE(next->Enabled());
    Tutorial()->OnTutorialComplete.Raise();
    EXPECT_TRUE(next->Enabled());
}

TEST_F(LobbyShellTest, AfterTheClearTheEntryLeavesScrollingOnAndStartsNoLesson) {
    OpenLobby(true);
    ASSERT_FALSE(HasFatalFailure());
    Frames(5);
    EXPECT_TRUE(Menu()
                    ->Popup(LobbyMenuType::Shop)
                    ->gameObject()
                    ->GetComponent<Engine::ScrollRect>()
                    ->Enabled());
    EXPECT_EQ(Tutorial()->TutorialPopupShown(), nullptr);
    EXPECT_TRUE(
        Quillmoor::System::GameFlowManager::Instance()->CheckState<Quillmoor::System::LobbyState>())
        << "the lobby flow state is entered";
    bool music = false;
    // Searches everything played since the lobby opened, as the music starts during the entry.
    // Clearing the journal earlier in this test would lose it.
    for (const auto& event : Engine::AudioBackend::Main().Journal())
        music =
            music || event.clip == Quillmoor::System::BGMName(Quillmoor::System::BGM::BGM_OutGame);
    EXPECT_TRUE(music);
}

// The menu's set-up opens the combat button without a page change, yet a lesson waiting on it
// hears it.
TEST_F(LobbyShellTest, TheSetUpRaisesTheCombatButtonsTutorialCallback) {
    OpenLobby();
    ASSERT_FALSE(HasFatalFailure());
    AfterTweens();
    int raised = 0;
    // Connected after the first opening, so the count covers only the entry made below.
    auto heard =
        Button(LobbyMenuType::Combat)->OnTutorialCompleteCallback().Connect([&] { ++raised; });
    lobby->OnEnter(std::any());
    // Combat is already open at this point, yet the set-up must raise the callback, and only once.
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(Menu()->curIdx, 2);
}

// The lessons point at the shop's and the deck's menu buttons and wait on their opening.
TEST_F(LobbyShellTest, TheLessonsFindTheMenuButtonsAndHearThemOpen) {
    OpenLobby();
    ASSERT_FALSE(HasFatalFailure());
    AfterTweens();
    namespace Keys = Quillmoor::System::TutorialFocusKeys;
    struct Case {
        std::string_view key;
        LobbyMenuType type;
    };
    for (const Case& c : {Case{Keys::LOBBY_MENU_SHOP, LobbyMenuType::Shop},
                          Case{Keys::LOBBY_MENU_SKILL, LobbyMenuType::Skill}}) {
        auto* item = Quillmoor::System::TutorialFocusItem::Find(c.key);
        ASSERT_NE(item, nullptr) << c.key;
        // The item has two sides, both tied to the same button: the element a lesson points at and
        // the condition it waits on.
        EXPECT_EQ(item->UIElement(), RectOf(Button(c.type)));
        ASSERT_EQ(item->Condition(), Button(c.type));
        int heard = 0;
        auto connection = item->Condition()->OnTutorialCompleteCallback().Connect([&] { ++heard; });
        // The button is closed before its tap in both rounds: Combat is open in the first, Shop in
        // the second.
        TapMenu(c.type);
        EXPECT_EQ(heard, 1) << c.key;
        EXPECT_EQ(Menu()->curIdx, static_cast<int>(c.type));
        // Without this wait the Skill tap of the next round would fall into the lock set by the
        // Shop tap and open nothing.
        AfterTweens();
    }
}

// While a growth popup's equip hands the player to the deck page's selector, the menu bar is
// hidden and takes no taps.
TEST_F(LobbyShellTest, AHiddenMenuBarTakesNoTaps) {
    OpenLobby();
    ASSERT_FALSE(HasFatalFailure());
    AfterTweens();
    lobby->SetActiveMenuSelector(false);
    TapMenu(LobbyMenuType::Shop);
    EXPECT_EQ(Menu()->curIdx, 2);
    lobby->SetActiveMenuSelector(true);
    // The same tap that did nothing before now opens the shop, which shows that the hidden bar
    // stopped it and not a wrong tap point.
    TapMenu(LobbyMenuType::Shop);
    EXPECT_EQ(Menu()->curIdx, 0);
}

// Every press shows the touch effect where the finger is, over any control.
TEST_F(LobbyShellTest, EveryPressShowsTheTouchEffectUnderTheFinger) {
    OpenLobby(true, 4, true);
    ASSERT_FALSE(HasFatalFailure());
    auto* camera = Engine::GameObject::Create("Main Camera")->AddComponent<Engine::Camera>();
    camera->SetMainCamera(true);
    camera->SetOrthographicSize(8.0f);
    // Done after the new camera has been made the main one and given its size, and before the
    // first point is converted.
    Quillmoor::Common::CameraUtil::Clear();
    AfterTweens();
    // The first point is the middle of the screen. The second lies on the locked Hero button, so
    // the effect must also show where a control refuses the press.
    for (Engine::Vector2 point :
         {Engine::Vector2{540.0f, 960.0f}, Layout::MenuButtonTap(LobbyMenuType::Hero)}) {
        TapAt(point, 2);
        const Engine::Vector3 world = Quillmoor::Common::CameraUtil::ScreenToWorldPoint(point);
        int shown = 0;
        for (Engine::ParticleSystem* fx :
             Engine::Object::FindObjectsOfType<Engine::ParticleSystem>()) {
            const Engine::Vector3 at = fx->transform()->Position();
            // The place counts as well as the name: an effect still playing from the first point
            // must not be counted at the second. The name only has to contain the key.
            if (fx->IsPlaying() &&
                fx->gameObject()->Name().find(Quillmoor::Lobby::LobbyManager::TOUCH_EFFECT_KEY) !=
                    std::string::npos &&
                std::abs(at.x - world.x) < 0.01f && std::abs(at.y - world.y) < 0.01f)
                ++shown;
        }
        // Exactly one, so a press that spawned the effect twice in the same place would fail too.
        EXPECT_EQ(shown, 1) << "at (" << point.x << ", " << point.y << ")";
    }
}

}  // namespace
