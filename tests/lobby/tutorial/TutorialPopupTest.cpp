/*
 * Plays tutorial groups through the real popup in a booted scene, with small test controls in
 * place of the game's buttons. A test boots a scene with a table and texts, adds controls under
 * the keys its rows name, opens the popup and then advances frames. Each row goes to the dialog,
 * focus or execute handler, which completes on a touch or on the control's completion callback,
 * and the popup starts the next row on a later frame. When the rows run out, the manager ends the
 * group. Controls, popup pool and game speed are shared state, so the order of frames and touches
 * matters throughout.
 */
#include "lobby/tutorial/TutorialPopup.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/ui/Text.h"
#include "lobby/tutorial/DialogTutorialHandler.h"
#include "lobby/tutorial/ExecuteTutorialHandler.h"
#include "lobby/tutorial/Execute_ItemSkill_43203.h"
#include "lobby/tutorial/FocusTutorialHandler.h"
#include "lobby/tutorial/TutorialFocusKeys.h"
#include "lobby/tutorial/TutorialMaskMaterial.h"
#include "tests/lobby/tutorial/TutorialFixture.h"

namespace {

using namespace TutorialTest;
using Quillmoor::System::DialogTutorialHandler;
using Quillmoor::System::ExecuteTutorialHandler;
using Quillmoor::System::FocusTutorialHandler;
using Quillmoor::System::TutorialFocusItem;
using Quillmoor::System::TutorialLayout::DIALOG_TAP;

// A dialog row's key names the portrait sprite to show, and the speaker's sound follows from it as
// well.
constexpr const char* HERO = "Tutorial/Portrait_Hero";
constexpr const char* GOBLIN = "Tutorial/Portrait_Goblin";
constexpr const char* FOCUS_KEY = "Test_Focus_Control";
// An execute step's key names a hint template too: the battle's skill lesson's one.
const std::string EXECUTE_KEY(Quillmoor::System::TutorialFocusKeys::IN_GAME_SKILL_SLOT_1);
// Screen pixels counted from the bottom left of a screen 1080 wide and 1920 high. The control
// stands in the middle of the width and well below half the height, so mixing up the axes or the
// origin gives a wrong hole.
constexpr Engine::Vector2 CONTROL_CENTRE{540.0f, 400.0f};
constexpr Engine::Vector2 CONTROL_SIZE{200.0f, 100.0f};

// Gives both languages the same text, so the expectations hold whichever one is active. Nothing is
// escaped, so a text must not contain quotes or backslashes.
std::string TextsOf(const std::vector<std::pair<int, std::string>>& texts) {
    std::string json = "[";
    for (const auto& [id, text] : texts)
        json += std::string(json.size() > 1 ? ", " : "") + "{\"ID\": " + std::to_string(id) +
                ", \"EN\": \"" + text + "\", \"KO\": \"" + text + "\"}";
    return json + "]";
}

// Text 903 has exactly 20 characters, which makes its typing time easy to work out. Text 904 has
// characters of several bytes each, which shows whether typing cuts one in half.
const std::string& Texts() {
    static const std::string texts = TextsOf({{900, "Hello there."},
                                              {901, "Press the control."},
                                              {902, "Play the card."},
                                              {903, "abcdefghijklmnopqrst"},
                                              {904, "황야의 길이 점령당했다"}});
    return texts;
}

// The helpers look the popup and its parts up at each call, because the popup returns to the pool
// when its group ends.
class TutorialPopupTest : public TutorialFixture {
protected:
    static TutorialPopup* Popup() {
        TutorialPopup* popup = ShownPopup();
        EXPECT_NE(popup, nullptr);
        return popup;
    }
    // Searches inactive children too, so a handler can be found before its step begins or after it
    // ends. The result is null while no popup is shown.
    template <typename T>
    static T* Handler() {
        return ShownPopup() != nullptr ? ShownPopup()->GetComponentInChildren<T>(true) : nullptr;
    }
    // Looks at the whole chain of parents: a handler inside a hidden popup does not count as
    // active, even if it is switched on itself.
    template <typename T>
    static bool IsActive() {
        T* handler = Handler<T>();
        return handler != nullptr && handler->gameObject()->ActiveInHierarchy();
    }
    // Needs a shown popup, since the handler is used without a null check. The two boxes are told
    // apart by their child names, and a box is found even while it is hidden.
    static Engine::Text* DialogText(bool left) {
        auto* dialog = Handler<DialogTutorialHandler>();
        Engine::GameObject* box =
            dialog->gameObject()->FindChild(left ? "LeftDialog" : "RightDialog");
        return box != nullptr ? box->GetComponentInChildren<Engine::Text>(true) : nullptr;
    }
    static bool BoxShown(bool left) {
        auto* dialog = Handler<DialogTutorialHandler>();
        Engine::GameObject* box =
            dialog->gameObject()->FindChild(left ? "LeftDialog" : "RightDialog");
        return box != nullptr && box->ActiveInHierarchy();
    }
    // The arrow is the visible sign that a touch will now complete the dialog, so it is checked
    // apart from the text.
    static bool ArrowShown(bool left) {
        auto* dialog = Handler<DialogTutorialHandler>();
        Engine::GameObject* arrow = dialog->gameObject()->FindChild(left ? "LeftDialog/IMG_Arrow"
                                                                         : "RightDialog/IMG_Arrow");
        return arrow != nullptr && arrow->ActiveInHierarchy();
    }
    template <typename T>
    static Engine::GameObject* InfoPanel() {
        return Handler<T>()->gameObject()->FindChild("InfoPanel");
    }
};

// Rows run in table order, each through the handler of its type; the group's end hands it back
// to the manager, which reports it and moves on.
TEST_F(TutorialPopupTest, AGroupRunsItsRowsInTableOrderWhateverTheirStepNumbers) {
    // The step numbers 3, 1, 2 disagree with the row order on purpose. If the popup sorted by
    // step, the focus row would come first and the dialog checks right after opening would fail.
    BootScene(
        LOBBY_SCENE,
        TableOf(
            {{.id = 1, .group = 1, .type = 0, .text = 900, .key = HERO, .position = 1, .step = 3},
             {.id = 2, .group = 1, .type = 1, .text = 901, .key = FOCUS_KEY, .step = 1},
             {.id = 3, .group = 1, .type = 2, .text = 902, .key = EXECUTE_KEY, .step = 2},
             {.id = 4, .group = 2, .type = 0, .text = 900, .key = HERO, .position = 1}}),
        Texts());
    // Both controls exist before the popup opens, so each step finds its target at once and no
    // waiting comes into play.
    FakeControl* focusControl = AddControl(FOCUS_KEY, CONTROL_CENTRE, CONTROL_SIZE);
    FakeControl* executeControl = AddControl(EXECUTE_KEY, {300.0f, 1500.0f});
    Engine::Log::Capture log;
    TutorialPopup* popup = OpenPopup();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->gameObject()->Parent(), UI()->FloatingCanvas()) << "above every screen";
    EXPECT_EQ(popup->TutorialGroupId(), 1);
    EXPECT_TRUE(IsActive<DialogTutorialHandler>());
    EXPECT_FALSE(IsActive<FocusTutorialHandler>());
    EXPECT_FALSE(IsActive<ExecuteTutorialHandler>());

    Dialog();
    // A completed step hands over on a later frame and not inside the touch, so one frame has to
    // pass before the next handler is up.
    Frames(1);
    ASSERT_TRUE(IsActive<FocusTutorialHandler>());
    EXPECT_FALSE(IsActive<DialogTutorialHandler>());
    auto* focus = Handler<FocusTutorialHandler>();
    ASSERT_NE(focus->Target(), nullptr);
    EXPECT_EQ(focus->Target()->Key(), FOCUS_KEY);
    EXPECT_TRUE(focus->HasHole());
    // Root-canvas units, from the screen's middle.
    EXPECT_FLOAT_EQ(focus->HoleCenter().x, CONTROL_CENTRE.x - 540.0f);
    // The screen is 1920 high, so its middle is at 960 and the centre lies at 400 - 960 = -560,
    // below the middle.
    EXPECT_FLOAT_EQ(focus->HoleCenter().y, CONTROL_CENTRE.y - 960.0f);
    EXPECT_FLOAT_EQ(focus->HoleSize().x, CONTROL_SIZE.x);
    EXPECT_FLOAT_EQ(focus->HoleSize().y, CONTROL_SIZE.y);

    Tap(CONTROL_CENTRE);
    EXPECT_EQ(focusControl->clicks, 1) << "the touch passed through the hole";
    Frames(1);
    ASSERT_TRUE(IsActive<ExecuteTutorialHandler>());
    auto* execute = Handler<ExecuteTutorialHandler>();
    ASSERT_NE(execute->Target(), nullptr);
    ASSERT_NE(execute->Hint(), nullptr);
    EXPECT_EQ(execute->Hint()->Parent(), execute->gameObject()) << "the hint sits in the step";

    Tap({300.0f, 1500.0f});
    EXPECT_EQ(executeControl->clicks, 1);
    Frames(2);
    // Ending the group must leave three things in step: the popup is back in the pool, the manager
    // no longer refers to it, and a new one may be created.
    EXPECT_EQ(ShownPopup(), nullptr) << "the popup went back to the pool";
    EXPECT_EQ(UI()->PooledCount(typeid(TutorialPopup)), 1);
    EXPECT_EQ(Tutorial()->TutorialPopupShown(), nullptr);
    EXPECT_TRUE(Tutorial()->CanCreatePopup());
    EXPECT_EQ(Tutorial()->CurrentTutorialGroup(), 2);
    EXPECT_EQ(TrackedEvents(), (std::vector<std::string>{"tutorial_1_clear"}));

    // Picks the messages that begin with the group's row prefix. Their order in the log is the
    // order in which the rows really started.
    std::vector<std::string> started;
    for (const auto& entry : log.Entries())
        if (entry.message.rfind("[ Tutorial ] group 1 row", 0) == 0)
            started.push_back(entry.message);
    EXPECT_EQ(started,
              (std::vector<std::string>{"[ Tutorial ] group 1 row 1 Dialog Tutorial/Portrait_Hero",
                                        "[ Tutorial ] group 1 row 2 Focusing Test_Focus_Control",
                                        "[ Tutorial ] group 1 row 3 Execute " + EXECUTE_KEY}));

    // The next group reuses the pooled popup.
    TutorialPopup* again = OpenPopup();
    // Being the same object, the popup still had the state of group 1 when it was reopened, so the
    // group id shows that showing it again sets it up anew.
    EXPECT_EQ(again, popup);
    EXPECT_EQ(again->TutorialGroupId(), 2);
}

// In the battle's tutorial scene a step freezes the game; a delay lets the battle run at the
// default speed with the popup hidden. Elsewhere only the restores happen.
struct SpeedCase {
    // One scene and delay with the speed expected at each stage: while row 1 is up, during its
    // delay, and once row 2 is up.
    const char* scene;
    float delay;
    float speedDuringStep;   // the speed set before the popup opens is 0.5
    float speedDuringDelay;  // -1: no delay
    float speedAtNextStep;
};

// Takes over the popup helpers and runs the same two-row lesson once for each entry of the list
// below.
class TutorialSpeedTest : public TutorialPopupTest,
                          public ::testing::WithParamInterface<SpeedCase> {};

TEST_P(TutorialSpeedTest, TheGameSpeedFollowsTheStepsAndDelaysByScene) {
    const SpeedCase& c = GetParam();
    BootScene(
        c.scene,
        TableOf({{.id = 1,
                  .group = 1,
                  .type = 0,
                  .text = 900,
                  .delay = c.delay,
                  .key = HERO,
                  .position = 1},
                 {.id = 2, .group = 1, .type = 0, .text = 900, .key = GOBLIN, .position = 2}}),
        Texts());
    // A speed of 0.5 differs from both the frozen 0 and the default 1, so each check can tell
    // whether the speed was left alone, frozen or restored.
    Quillmoor::System::GameFlowManager::Instance()->SetUpdateSpeed(0.5f);
    TutorialPopup* popup = OpenPopup();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(Speed(), c.speedDuringStep);

    Dialog();  // completes row 1
    // The -1 marks a case without a delay, where the popup must stay visible and the next row
    // follows after one frame.
    if (c.speedDuringDelay >= 0.0f) {
        EXPECT_FALSE(popup->gameObject()->ActiveSelf()) << "hidden during the delay";
        EXPECT_EQ(Speed(), c.speedDuringDelay);
        // Measured on the engine clock, because the delay has to run out even though the popup is
        // hidden and the game speed changes. The tolerance of two and a half frames covers the
        // steps in which time advances here.
        const double hiddenAt = Engine::Time::ElapsedTime();
        ASSERT_TRUE(FramesUntil([&] { return popup->gameObject()->ActiveSelf(); }));
        EXPECT_NEAR(Engine::Time::ElapsedTime() - hiddenAt, c.delay, 2.5 * FRAME)
            << "the delay is engine time, whatever the game speed";
    } else {
        Frames(1);
        EXPECT_TRUE(popup->gameObject()->ActiveSelf());
    }
    EXPECT_TRUE(BoxShown(false)) << "row 2 is up";
    EXPECT_EQ(Speed(), c.speedAtNextStep);

    Dialog();
    Frames(1);
    EXPECT_EQ(ShownPopup(), nullptr);
    EXPECT_EQ(Speed(), 1.0f) << "the default speed after the group";
}

// In the tutorial scene with a delay of 1.5 s the speed goes 0, 1, 0: frozen, released for the
// delay, frozen again. In the lobby without a delay it stays at 0.5 until the group ends. With a
// delay of 1 s the lobby goes 0.5, 1, 1, since the delay restores the default and the next step
// neither freezes the game nor brings the 0.5 back.
INSTANTIATE_TEST_SUITE_P(Scenes, TutorialSpeedTest,
                         ::testing::Values(SpeedCase{TUTORIAL_SCENE, 1.5f, 0.0f, 1.0f, 0.0f},
                                           SpeedCase{TUTORIAL_SCENE, 0.0f, 0.0f, -1.0f, 0.0f},
                                           SpeedCase{LOBBY_SCENE, 0.0f, 0.5f, -1.0f, 0.5f},
                                           SpeedCase{LOBBY_SCENE, 1.0f, 0.5f, 1.0f, 1.0f}),
                         [](const ::testing::TestParamInfo<SpeedCase>& info) {
                             // GoogleTest wants unique names made of letters, digits and
                             // underscores, so a delay cannot be written with its decimal point.
                             // It is multiplied by ten instead: 1.5 becomes 15.
                             return std::string(info.param.scene) + "Delay" +
                                    std::to_string(static_cast<int>(info.param.delay * 10.0f));
                         });

// 0.05 s a character, a touch during typing shows all, the arrow 0.25 s later, then a touch
// completes.
TEST_F(TutorialPopupTest, ADialogTypesOutAndOnlyATouchAfterTheArrowCompletesIt) {
    // Three dialogs in a row share one handler. Position 1 puts the box on the left and 2 on the
    // right.
    BootScene(
        LOBBY_SCENE,
        TableOf({{.id = 1, .group = 1, .type = 0, .text = 903, .key = HERO, .position = 1},
                 {.id = 2, .group = 1, .type = 0, .text = 903, .key = HERO, .position = 1},
                 {.id = 3, .group = 1, .type = 0, .text = 904, .key = GOBLIN, .position = 2}}),
        Texts());
    const std::string full = "abcdefghijklmnopqrst";
    TutorialPopup* popup = OpenPopup();
    ASSERT_NE(popup, nullptr);
    auto* dialog = Handler<DialogTutorialHandler>();
    EXPECT_TRUE(BoxShown(true));
    EXPECT_FALSE(BoxShown(false));
    // The speaker's sound plays once when the dialog starts, not once for each typed character.
    EXPECT_EQ(Sounds("SFX_Tutorial_Hero"), 1);
    auto* portrait = Handler<DialogTutorialHandler>()
                         ->gameObject()
                         ->FindChild("LeftDialog/IMG_PortraitFrame/IMG_Profile")
                         ->GetComponent<Engine::Image>();
    ASSERT_NE(portrait->GetSprite(), nullptr);
    EXPECT_EQ(portrait->GetSprite()->name, HERO);

    // Row 1 left alone: all 20 characters in about a second, then the arrow.
    ASSERT_TRUE(FramesUntil([&] { return DialogText(true)->GetText().size() == 1; }, 10));
    // The clock starts when the first character is already up. Twenty characters at 0.05 s make
    // the expected 1.0 s, and three frames are allowed for that head start and for rounding to
    // whole frames.
    const double started = Engine::Time::ElapsedTime();
    ASSERT_TRUE(FramesUntil([&] { return dialog->AllPrinted(); }, 120));
    EXPECT_NEAR(Engine::Time::ElapsedTime() - started, 1.0, 3 * FRAME);
    EXPECT_EQ(DialogText(true)->GetText(), full);
    // Having the whole text on screen does not yet allow completion: the arrow and CanComplete
    // follow after their own wait.
    EXPECT_FALSE(ArrowShown(true));
    ASSERT_TRUE(FramesUntil([&] { return dialog->CanComplete(); }, 30));
    EXPECT_TRUE(ArrowShown(true));
    Tap(DIALOG_TAP);
    EXPECT_TRUE(dialog->IsCompleted());

    // Row 2: a touch 0.3 s in shows the whole text, one 0.1 s later does nothing, one 0.3 s
    // after the first completes.
    ASSERT_TRUE(FramesUntil([&] { return DialogText(true)->GetText().size() == 1; }, 10));
    // The same handler now serves row 2, so its completed flag and its text must have been reset
    // when that row began.
    EXPECT_FALSE(dialog->IsCompleted());
    // At 0.05 s a character, 0.3 s shows about 6 of the 20, so the touch that follows falls in the
    // middle of the typing.
    RunFor(0.3);
    EXPECT_LT(DialogText(true)->GetText().size(), full.size());
    Tap(DIALOG_TAP);
    EXPECT_EQ(DialogText(true)->GetText(), full);
    EXPECT_TRUE(dialog->AllPrinted());
    EXPECT_FALSE(dialog->CanComplete());
    EXPECT_FALSE(ArrowShown(true));
    RunFor(0.1);
    Tap(DIALOG_TAP);
    EXPECT_FALSE(dialog->IsCompleted()) << "too early after the whole text";
    // Together with the 0.1 s before, 0.3 s have passed since the whole text appeared, which is
    // more than the 0.25 s needed. Had the early touch restarted the wait, just 0.2 s would count
    // and the next touch would not complete the dialog.
    RunFor(0.2);
    Tap(DIALOG_TAP);
    EXPECT_TRUE(dialog->IsCompleted()) << "0.3 s after the first touch";
    Frames(1);

    // Row 3, on the right, in Korean: typed a whole character at a time.
    EXPECT_TRUE(BoxShown(false));
    EXPECT_FALSE(BoxShown(true));
    EXPECT_EQ(Sounds("SFX_Tutorial_Minion_1"), 1);
    const std::string korean = "황야의 길이 점령당했다";
    std::size_t seen = 0;
    // The limit of 200 frames keeps a dialog that stops typing from hanging the test. In that case
    // the comparison after the loop fails, because the text is not whole.
    while (!dialog->AllPrinted() && seen < 200) {
        const std::string shown = DialogText(false)->GetText();
        // Counts characters, not bytes. The shown text must equal the sentence's prefix of that
        // many characters, so a character cut between its bytes would make the comparison fail.
        const std::size_t characters = Engine::Utf8::Length(shown);
        EXPECT_EQ(shown, std::string(Engine::Utf8::Prefix(korean, characters)))
            << "never half a character";
        loop.Tick();
        ++seen;
    }
    EXPECT_EQ(DialogText(false)->GetText(), korean);
}

// The dim takes a touch outside the focused rectangle and lets one inside (edges included)
// through; while the dim is off, it takes every touch.
TEST_F(TutorialPopupTest, TheFocusHoleLetsTouchesThroughOnlyInsideItsRectangle) {
    // Asks the filter directly with points around the edges first, and then sends real touches
    // through the event system to show that its answer is respected there.
    BootScene(LOBBY_SCENE,
              TableOf({{.id = 1, .group = 1, .type = 1, .text = 901, .key = FOCUS_KEY},
                       {.id = 2, .group = 1, .type = 2, .text = 902, .key = EXECUTE_KEY}}),
              Texts());
    FakeControl* control = AddControl(FOCUS_KEY, CONTROL_CENTRE, CONTROL_SIZE);
    ASSERT_NE(OpenPopup(), nullptr);
    auto* focus = Handler<FocusTutorialHandler>();
    ASSERT_TRUE(focus->HasHole());
    struct Case {
        Engine::Vector2 point;
        bool taken;  // by the dim
    };
    // The rectangle spans x 440..640, y 350..450.
    const Case cases[] = {
        {{540.0f, 400.0f}, false}, {{440.0f, 400.0f}, false}, {{640.0f, 400.0f}, false},
        {{540.0f, 350.0f}, false}, {{540.0f, 450.0f}, false}, {{440.0f, 350.0f}, false},
        {{439.0f, 400.0f}, true},  {{641.0f, 400.0f}, true},  {{540.0f, 349.0f}, true},
        {{540.0f, 451.0f}, true},  {{100.0f, 1700.0f}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.point.x) + ", " + std::to_string(c.point.y));
        // True means that the dim is hit and takes the touch, and false that the touch goes on to
        // what lies beneath. The names run against intuition: a "valid" location is a blocked one.
        EXPECT_EQ(focus->IsRaycastLocationValid(c.point, nullptr), c.taken);
    }

    // Through the event system: a touch beside the control is eaten, one on it passes.
    Tap({700.0f, 400.0f});
    Tap({540.0f, 500.0f});
    EXPECT_EQ(control->clicks, 0);
    EXPECT_FALSE(focus->IsCompleted());
    // Five pixels inside the lower left corner, so the whole rectangle accepts touches and not
    // just its centre.
    Tap({445.0f, 355.0f});
    EXPECT_EQ(control->clicks, 1);
    EXPECT_TRUE(focus->IsCompleted());

    // The execute step's filter is the same rectangle test.
    AddControl(EXECUTE_KEY, CONTROL_CENTRE, CONTROL_SIZE);
    // Row 1 has just completed. The execute control was added before these frames run, so row 2
    // finds it when it starts and has its hole by the check below.
    Frames(2);
    auto* execute = Handler<ExecuteTutorialHandler>();
    ASSERT_TRUE(execute->HasHole());
    for (const Case& c : cases)
        EXPECT_EQ(execute->IsRaycastLocationValid(c.point, nullptr), c.taken);
    Engine::GameObject* dim = execute->gameObject()->FindChild("IMG_Dim");
    ASSERT_NE(dim, nullptr);
    // The points inside the rectangle give false while the dim is on and true now, so the filter
    // has to look at the dim's state before it looks at the hole.
    dim->SetActive(false);
    for (const Case& c : cases)
        EXPECT_TRUE(execute->IsRaycastLocationValid(c.point, nullptr)) << "an inactive dim";
}

// The mask gets the hole's values; its bars leave exactly the rectangle uncovered.
TEST_F(TutorialPopupTest, TheMaskCarriesTheHolesValuesAndItsBarsFrameTheRectangle) {
    // The first half checks the numbers handed to the mask, the second the bars that are laid out
    // from them on screen.
    BootScene(LOBBY_SCENE,
              TableOf({{.id = 1, .group = 1, .type = 1, .text = 901, .key = FOCUS_KEY}}), Texts());
    AddControl(FOCUS_KEY, CONTROL_CENTRE, CONTROL_SIZE);
    ASSERT_NE(OpenPopup(), nullptr);
    auto* focus = Handler<FocusTutorialHandler>();
    auto* mask = focus->GetComponentInChildren<Quillmoor::System::TutorialMaskMaterial>();
    ASSERT_NE(mask, nullptr);
    // The hole is a plain rectangle here, so no mask texture is set and the switch for it is off.
    EXPECT_EQ(mask->UseMaskTexture, 0.0f);
    EXPECT_EQ(mask->MaskTex, nullptr);
    EXPECT_FLOAT_EQ(mask->AlphaThreshold, TutorialFocusItem::DEFAULT_ALPHA_THRESHOLD);
    EXPECT_FLOAT_EQ(mask->Center.x, 0.0f);
    // The same conversion as for the hole: 540 - 540 = 0 across and 400 - 960 = -560 upwards.
    EXPECT_FLOAT_EQ(mask->Center.y, -560.0f);
    EXPECT_FLOAT_EQ(mask->Size.x, 200.0f);
    EXPECT_FLOAT_EQ(mask->Size.y, 100.0f);
    EXPECT_FLOAT_EQ(mask->LocalSize.x, 1.0f);
    Frames(1);  // the canvas pass lays the bars out
    struct Bar {
        const char* name;
        Engine::Vector2 min, max;  // screen pixels
    };
    // The bottom and top bars run the full width, and the left and right ones fill just the strip
    // between y 350 and 450. The four bars meet without overlapping and leave x 440 to 640 of that
    // strip open.
    const Bar bars[] = {{"IMG_DimBottom", {0.0f, 0.0f}, {1080.0f, 350.0f}},
                        {"IMG_DimTop", {0.0f, 450.0f}, {1080.0f, 1920.0f}},
                        {"IMG_DimLeft", {0.0f, 350.0f}, {440.0f, 450.0f}},
                        {"IMG_DimRight", {640.0f, 350.0f}, {1080.0f, 450.0f}}};
    for (const Bar& bar : bars) {
        SCOPED_TRACE(bar.name);
        Engine::GameObject* object =
            focus->gameObject()->FindChild(std::string("IMG_Dim/") + bar.name);
        ASSERT_NE(object, nullptr);
        auto corners = object->GetComponent<Engine::RectTransform>()->GetWorldCorners();
        // Corner 0 is the lower left and corner 2 the upper right, so these two are enough to fix
        // a bar's rectangle.
        EXPECT_NEAR(corners[0].x, bar.min.x, 0.01f);
        EXPECT_NEAR(corners[0].y, bar.min.y, 0.01f);
        EXPECT_NEAR(corners[2].x, bar.max.x, 0.01f);
        EXPECT_NEAR(corners[2].y, bar.max.y, 0.01f);
    }
}

// A control that reports twice completes its step once; the second report finds no step.
TEST_F(TutorialPopupTest, AConditionRaisedTwiceCompletesItsStepOnce) {
    // Rows 1 and 2 wait on the same control, so a report counted twice would finish both. The
    // dialog in row 3 would then be up, and the checks at the end would notice it.
    BootScene(LOBBY_SCENE,
              TableOf({{.id = 1, .group = 1, .type = 1, .text = 901, .key = FOCUS_KEY},
                       {.id = 2, .group = 1, .type = 1, .text = 901, .key = FOCUS_KEY},
                       {.id = 3, .group = 1, .type = 0, .text = 900, .key = HERO, .position = 1}}),
              Texts());
    FakeControl* control = AddControl(FOCUS_KEY, CONTROL_CENTRE, CONTROL_SIZE);
    ASSERT_NE(OpenPopup(), nullptr);
    auto* focus = Handler<FocusTutorialHandler>();
    EXPECT_EQ(control->OnTutorialCompleteCallback().Count(), 1u);
    // Raises the callback directly, without a touch, to control exactly when the reports arrive
    // relative to the frames.
    control->OnTutorialCompleteCallback().Raise();
    EXPECT_TRUE(focus->IsCompleted());
    EXPECT_EQ(control->OnTutorialCompleteCallback().Count(), 0u) << "unsubscribed at completion";
    EXPECT_EQ(focus->Target(), nullptr);
    // Row 1 has already unsubscribed, and row 2 subscribes only when it starts on the next frame.
    // The report falls between the two and reaches nobody.
    control->OnTutorialCompleteCallback().Raise();
    Frames(1);
    // Row 2 waits on the same control: the second raise came before it and did not count.
    EXPECT_TRUE(IsActive<FocusTutorialHandler>());
    EXPECT_FALSE(focus->IsCompleted());
    EXPECT_EQ(control->OnTutorialCompleteCallback().Count(), 1u);
    // Gives a wrongly remembered report time to take effect: row 2 must still be waiting after
    // thirty frames.
    Frames(30);
    EXPECT_TRUE(IsActive<FocusTutorialHandler>()) << "row 2 still waits";
}

// The information panel follows a focus row's text; a key without a hint template still
// focuses; an execute row always brings its hint and lets go of it when done.
TEST_F(TutorialPopupTest, InformationPanelAndHintFollowTheRow) {
    // Row 1 has text id 0, which means no text, row 2 shares its control but has a text, and row 3
    // is an execute row whose key names a hint template.
    BootScene(LOBBY_SCENE,
              TableOf({{.id = 1, .group = 1, .type = 1, .text = 0, .key = FOCUS_KEY},
                       {.id = 2, .group = 1, .type = 1, .text = 901, .key = FOCUS_KEY},
                       {.id = 3, .group = 1, .type = 2, .text = 902, .key = EXECUTE_KEY}}),
              Texts());
    FakeControl* control = AddControl(FOCUS_KEY, CONTROL_CENTRE, CONTROL_SIZE);
    FakeControl* card = AddControl(EXECUTE_KEY, {300.0f, 300.0f});
    ASSERT_NE(OpenPopup(), nullptr);
    auto* focus = Handler<FocusTutorialHandler>();
    EXPECT_FALSE(InfoPanel<FocusTutorialHandler>()->ActiveSelf()) << "no text, no panel";
    EXPECT_EQ(focus->Hint(), nullptr) << "the key names no template";
    EXPECT_NE(focus->Target(), nullptr);
    // Completes row 1 from the control's side. The same handler then serves row 2, so the panel
    // that was hidden has to come back with the new text.
    control->OnTutorialCompleteCallback().Raise();
    Frames(1);
    EXPECT_TRUE(InfoPanel<FocusTutorialHandler>()->ActiveSelf());
    EXPECT_EQ(InfoPanel<FocusTutorialHandler>()->GetComponentInChildren<Engine::Text>()->GetText(),
              "Press the control.");
    control->OnTutorialCompleteCallback().Raise();
    Frames(1);

    auto* execute = Handler<ExecuteTutorialHandler>();
    EXPECT_EQ(
        InfoPanel<ExecuteTutorialHandler>()->GetComponentInChildren<Engine::Text>(true)->GetText(),
        "Play the card.");
    // A Ref turns empty when its object is destroyed, so it can be tested afterwards, where a
    // plain pointer would dangle.
    Engine::Ref<Engine::GameObject> hint = execute->Hint();
    ASSERT_TRUE(hint);
    card->OnTutorialCompleteCallback().Raise();
    // The handler lets go of its hint as soon as the step completes, while the object's
    // destruction is checked after the next frame.
    EXPECT_EQ(execute->Hint(), nullptr);
    Frames(1);
    EXPECT_FALSE(hint) << "released with its step";
}

// The information panel stands beside the hole on the side away from the nearer screen edge,
// so it hides neither the control nor what stands at that edge behind it (the battle's card
// tooltip at the top while a card of the hand is the hole), and stays on screen.
TEST_F(TutorialPopupTest, TheInformationPanelStandsBesideTheHoleAwayFromTheNearerEdge) {
    // Each case is one row and one control, with the side on which the panel is expected.
    struct Case {
        std::string key;
        int type;
        Engine::Vector2 centre, size;
        bool above;
    };
    // The middle of the screen is at 960. Centres at 145 and 100 are nearer the bottom edge, so
    // the panel goes above them, and those at 1080, 1620 and 1880 are nearer the top, so it goes
    // below. The 1080 is close to the middle and shows that the nearer edge decides, not a zone
    // along the border.
    const Case cases[] = {
        {EXECUTE_KEY, 2, {540.0f, 145.0f}, {210.0f, 270.0f}, true},
        {"Control_Menu", 1, {108.0f, 100.0f}, {216.0f, 200.0f}, true},
        {"Control_Middle", 1, {780.0f, 1080.0f}, {400.0f, 150.0f}, false},
        {"Control_Deck", 1, {115.0f, 1620.0f}, {150.0f, 180.0f}, false},
        {"Control_Top", 1, {540.0f, 1880.0f}, {200.0f, 80.0f}, false},
    };
    // Ids count up from 1 in the order of the cases, so row order and case order agree and the
    // loop below can walk both together.
    std::vector<Row> rows;
    for (const Case& c : cases)
        rows.push_back({.id = static_cast<int>(rows.size()) + 1,
                        .group = 1,
                        .type = c.type,
                        .text = c.type == 1 ? 901 : 902,
                        .key = c.key});
    BootScene(LOBBY_SCENE, TableOf(rows), Texts());
    std::vector<FakeControl*> controls;
    for (const Case& c : cases)
        controls.push_back(AddControl(c.key, c.centre, c.size));
    ASSERT_NE(OpenPopup(), nullptr);
    // Each pass checks the step that is up and then completes it, so a failure to move on would
    // show as a wrong or hidden panel in the next pass.
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.key);
        Frames(1);
        Engine::GameObject* panel =
            c.type == 1 ? InfoPanel<FocusTutorialHandler>() : InfoPanel<ExecuteTutorialHandler>();
        ASSERT_TRUE(panel->ActiveInHierarchy());
        const auto corners =
            dynamic_cast<Engine::RectTransform*>(panel->transform())->GetWorldCorners();
        // Corner 0 is at the bottom and corner 1 at the top of the left edge, which gives the
        // panel's vertical span.
        const float bottom = corners[0].y, top = corners[1].y;
        const float holeBottom = c.centre.y - c.size.y / 2.0f,
                    holeTop = c.centre.y + c.size.y / 2.0f;
        EXPECT_GE(bottom, 0.0f);
        EXPECT_LE(top, 1920.0f);
        // For the first control the hole ends at 145 + 135 = 280, so the panel's lower edge must
        // stand at 280 plus the gap. For the one at 1620 the hole begins at 1620 - 90 = 1530, and
        // the panel's upper edge must stand at 1530 less the gap.
        if (c.above)
            EXPECT_FLOAT_EQ(bottom, holeTop + Quillmoor::System::TutorialLayout::INFO_PANEL_GAP);
        else
            EXPECT_FLOAT_EQ(top, holeBottom - Quillmoor::System::TutorialLayout::INFO_PANEL_GAP);
        controls[i]->OnTutorialCompleteCallback().Raise();
        Frames(1);
    }
}

// The battle's skill hint lifts the card tooltip above the dim for its step and gives it back
// unharmed when the step ends, although the hint itself is destroyed.
TEST_F(TutorialPopupTest, TheLiftedPanelGoesHomeWhenTheExecuteStepEnds) {
    // A single execute row is enough here: its end is also the end of the group, so the panel has
    // to survive the popup's return to the pool as well.
    BootScene(LOBBY_SCENE,
              TableOf({{.id = 1, .group = 1, .type = 2, .text = 902, .key = EXECUTE_KEY}}),
              Texts());
    FakeControl* card = AddControl(EXECUTE_KEY, {300.0f, 300.0f});
    // A stand-in for the battle HUD's skill-information panel.
    Engine::GameObject* hud = Quillmoor::UI::TemplateKit::Stretched(*mainCanvas.Get(), "HUD");
    Engine::GameObject* panel = Quillmoor::UI::TemplateKit::Child(
        *hud, "SkillInfo", {0.0f, 0.0f}, {0.0f, 0.0f}, {400.0f, 200.0f}, {700.0f, 1200.0f});
    // A frame passes before the position is read, so it is compared after layout and not before.
    Frames(1);
    const Engine::Vector3 before = panel->transform()->Position();
    ASSERT_NE(OpenPopup(), nullptr);
    auto* execute = Handler<ExecuteTutorialHandler>();
    ASSERT_NE(execute->Hint(), nullptr);
    auto* lift = execute->Hint()->GetComponent<Quillmoor::System::Execute_ItemSkill_43203>();
    ASSERT_NE(lift, nullptr);
    // The hint looks for its panel on the battle screen, and there is none in this scene, so the
    // test hands the panel over itself.
    EXPECT_FALSE(lift->target) << "no battle screen: nothing lifted on its own";
    lift->Lift(panel->transform());
    // Lifting means becoming a child of the hint, which is what draws the panel above the dim. Its
    // place on screen must not change with the new parent, as the position checks below show.
    EXPECT_EQ(panel->Parent(), execute->Hint());
    EXPECT_NEAR(panel->transform()->Position().x, before.x, 0.01f) << "kept in place";
    EXPECT_NEAR(panel->transform()->Position().y, before.y, 0.01f);

    // Watches the panel itself, so its survival can be checked without touching a pointer that may
    // have gone stale.
    Engine::Ref<Engine::GameObject> alive = panel;
    card->OnTutorialCompleteCallback().Raise();
    Frames(2);
    ASSERT_TRUE(alive) << "the panel outlives the hint";
    // Being alive is not enough: the panel must hang under its old parent again, at its old place,
    // or the screen that owns it would have lost it.
    EXPECT_EQ(panel->Parent(), hud);
    EXPECT_NEAR(panel->transform()->Position().x, before.x, 0.01f);
}

// Rows the popup could never finish are logged and skipped, so a battle lesson never stops the
// game at speed 0: an unknown type, a dialog without a side, a control that never shows.
TEST_F(TutorialPopupTest, ABadRowIsSkippedWithALogAndTheLessonGoesOn) {
    // Three rows that cannot be finished stand before a good one, and group 2 exists so that
    // ending group 1 moves on instead of clearing the tutorial.
    BootScene(TUTORIAL_SCENE,
              TableOf({{.id = 1, .group = 1, .type = 7, .text = 900, .key = HERO},
                       {.id = 2, .group = 1, .type = 0, .text = 900, .key = HERO, .position = 0},
                       {.id = 3, .group = 1, .type = 1, .text = 901, .key = "Nobody_Carries_This"},
                       {.id = 4, .group = 1, .type = 0, .text = 900, .key = HERO, .position = 1},
                       {.id = 5, .group = 2, .type = 0, .text = 900, .key = HERO, .position = 1}}),
              Texts());
    Engine::Log::Capture log;
    ASSERT_NE(OpenPopup(), nullptr);
    // Checked without further waiting, since row 1 is the first to start when the popup opens.
    EXPECT_TRUE(
        log.Contains("[ Tutorial ] row 1 has no step handler for ExecutionType 7: the "
                     "step is skipped",
                     Engine::LogLevel::Warning));
    // Skipping rows 1 and 2 takes no player input, so the focus step of row 3 is reached within a
    // few frames.
    ASSERT_TRUE(FramesUntil([&] { return IsActive<FocusTutorialHandler>(); }, 10));
    EXPECT_TRUE(log.Contains("DialogTutorialHandler.Initialize: position is None",
                             Engine::LogLevel::Warning));
    EXPECT_EQ(Speed(), 0.0f) << "the battle is frozen while the step waits";

    // The missing control is looked for during 2 s of engine time, then the step goes.
    auto* focus = Handler<FocusTutorialHandler>();
    EXPECT_FALSE(focus->HasHole());
    EXPECT_TRUE(focus->IsRaycastLocationValid({540.0f, 960.0f}, nullptr))
        << "no hole: the dim takes every touch";
    // The game speed is 0 during this wait, so a timer that followed it would stand still. After
    // 1.9 s the step must still be searching, and 0.2 s more brings it to 2.1 s, past the limit.
    RunFor(1.9);
    EXPECT_FALSE(focus->IsCompleted());
    RunFor(0.2);
    EXPECT_TRUE(focus->IsCompleted());
    EXPECT_TRUE(
        log.Contains("FocusTutorialHandler.Initialize: targetUI is null, key: "
                     "Nobody_Carries_This"));
    EXPECT_TRUE(
        log.Contains("[ Tutorial ] no active focus item has the key Nobody_Carries_This "
                     "within 2 s: the step is skipped",
                     Engine::LogLevel::Warning));

    // A skipped step counts as completed and hands over on the next frame like any other.
    Frames(1);
    ASSERT_TRUE(IsActive<DialogTutorialHandler>()) << "row 4 runs";
    Dialog();
    Frames(1);
    EXPECT_EQ(ShownPopup(), nullptr);
    // The skipped rows do not keep the group from ending normally, and the speed is no longer
    // frozen afterwards.
    EXPECT_EQ(Tutorial()->CurrentTutorialGroup(), 2);
    EXPECT_EQ(Speed(), 1.0f);
}

// A popup shown with anything but a group number has nothing to run: it goes back at once,
// logged, rather than leave a dim over the game that nothing can close.
TEST_F(TutorialPopupTest, APopupShownWithoutAGroupGoesAwayAtOnce) {
    BootScene(TUTORIAL_SCENE,
              TableOf({{.id = 1, .group = 1, .type = 0, .text = 900, .key = HERO, .position = 1}}),
              Texts());
    Engine::Log::Capture log;
    // Passes the text "1" where the popup expects a number. The text is not converted, so this
    // counts as no group at all, although group 1 exists.
    auto shown = UI()->ShowUIAsync<TutorialPopup>(std::any(std::string("1")), false);
    Frames(4);
    ASSERT_TRUE(shown.IsDone());
    EXPECT_EQ(ShownPopup(), nullptr);
    EXPECT_TRUE(log.Contains("[ Tutorial ] the tutorial popup was shown without a group number",
                             Engine::LogLevel::Error));
    // The missing row messages and the unchanged group show that the popup left without running or
    // ending the lesson, so the player can still play it later.
    EXPECT_EQ(log.Count("[ Tutorial ] group"), 0) << "no step ran";
    EXPECT_EQ(Tutorial()->CurrentTutorialGroup(), 1) << "no group ended";
    EXPECT_TRUE(TrackedEvents().empty());
}

// A control that shows a little after its step starts (a popup the last press opened) is
// found while the step looks for it.
TEST_F(TutorialPopupTest, AControlThatShowsLateIsStillFocused) {
    BootScene(LOBBY_SCENE,
              TableOf({{.id = 1, .group = 1, .type = 1, .text = 901, .key = FOCUS_KEY}}), Texts());
    // No control with the key exists yet, so the step starts without a target or a hole.
    ASSERT_NE(OpenPopup(), nullptr);
    auto* focus = Handler<FocusTutorialHandler>();
    // Well within the 2 s that the step keeps looking.
    RunFor(0.5);
    EXPECT_EQ(focus->Target(), nullptr);
    // The player reads what to do while the control is on its way.
    EXPECT_TRUE(InfoPanel<FocusTutorialHandler>()->ActiveSelf());
    EXPECT_EQ(InfoPanel<FocusTutorialHandler>()->GetComponentInChildren<Engine::Text>()->GetText(),
              "Press the control.");
    FakeControl* control = AddControl(FOCUS_KEY, CONTROL_CENTRE, CONTROL_SIZE);
    Frames(2);
    ASSERT_NE(focus->Target(), nullptr);
    EXPECT_TRUE(focus->HasHole());
    // With the 0.5 s before, more than 2.5 s have passed since the step began. A search timer
    // still running would have skipped the step by now.
    RunFor(2.0);
    EXPECT_FALSE(focus->IsCompleted()) << "found: no longer timed";
    Tap(CONTROL_CENTRE);
    EXPECT_EQ(control->clicks, 1);
    EXPECT_TRUE(focus->IsCompleted());
}

// Two triggers in one frame open one popup; the second is dropped, not queued.
TEST_F(TutorialPopupTest, TwoCreationsInOneFrameOpenOnePopup) {
    // A single dialog row that nobody touches, so the popup stays up for the whole test.
    BootScene(LOBBY_SCENE,
              TableOf({{.id = 1, .group = 1, .type = 0, .text = 900, .key = HERO, .position = 1}}),
              Texts());
    Engine::Log::Capture log;
    Tutorial()->CreateTutorialPopup().Forget();
    // False straight after the first call and before a frame has run. The creation is marked as
    // under way at once, and that is what turns the second call away.
    EXPECT_FALSE(Tutorial()->CanCreatePopup());
    Tutorial()->CreateTutorialPopup().Forget();
    Frames(4);
    // Counts the popup objects in the scene, while the log count below shows that the first row
    // started once, so neither a second popup nor a second run of the group came from the extra
    // call.
    EXPECT_EQ(Engine::Object::FindObjectsOfType<TutorialPopup>().size(), 1u);
    EXPECT_EQ(log.Count("[ Tutorial ] group 1 row 1"), 1);
    EXPECT_NE(Tutorial()->TutorialPopupShown(), nullptr);
    // The first popup is now up instead of being made, which is the other state in which a new
    // creation has to be refused.
    Tutorial()->CreateTutorialPopup().Forget();
    Frames(2);
    EXPECT_EQ(log.Count("[ Tutorial ] group 1 row 1"), 1) << "dropped while one is shown";
}

// Progress through the groups stays in memory until the clear, which writes the file once;
// each finished group is reported by name.
TEST_F(TutorialPopupTest, EachGroupIsReportedAndOnlyTheClearWritesTheFile) {
    // Two groups of one dialog each, the shortest table that has both a step to the next group and
    // a clear.
    BootScene(
        LOBBY_SCENE,
        TableOf({{.id = 1, .group = 1, .type = 0, .text = 900, .key = HERO, .position = 1},
                 {.id = 2, .group = 2, .type = 0, .text = 900, .key = GOBLIN, .position = 2}}),
        Texts());
    // Read before any step has run, for comparison after group 1.
    const std::string created = ReadFile(UserDataFile());
    ASSERT_FALSE(created.empty()) << "a new player's file is written at creation";
    int completed = 0;
    Engine::Connection onComplete = Tutorial()->OnTutorialComplete.Connect([&] { ++completed; });

    ASSERT_NE(OpenPopup(), nullptr);
    Dialog();
    Frames(1);
    // The manager and the save manager both hold the new group, while the file still has its old
    // text: progress made before the clear is lost if the game stops here.
    EXPECT_EQ(Tutorial()->CurrentTutorialGroup(), 2);
    EXPECT_EQ(Save()->CurrentTutorialGroup().Value(), 2);
    EXPECT_EQ(ReadFile(UserDataFile()), created) << "not written before the clear";
    EXPECT_EQ(TrackedEvents(), (std::vector<std::string>{"tutorial_1_clear"}));

    ASSERT_NE(OpenPopup(), nullptr);
    Dialog();
    Frames(1);
    // Group 2 is the last in this table, so ending it clears the tutorial. The group number stays
    // at 2, and that is what the file shows below.
    EXPECT_TRUE(Tutorial()->IsClearTutorial());
    EXPECT_EQ(completed, 1);
    const std::string written = ReadFile(UserDataFile());
    EXPECT_NE(written.find("\"IsClearTutorial\": true"), std::string::npos) << written;
    EXPECT_NE(written.find("\"CurrentTutorialGroup\": 2"), std::string::npos) << written;
    EXPECT_EQ(TrackedEvents(), (std::vector<std::string>{"tutorial_1_clear", "tutorial_2_clear"}));
}

// The focus look-up: the first active, enabled item with exactly the key, in creation order.
TEST_F(TutorialPopupTest, AFocusItemIsFoundByItsExactKeyAmongActiveOnes) {
    BootScene(LOBBY_SCENE);
    // Created first, so it would win by creation order if inactive objects were not passed over.
    FakeControl* hidden = AddControl("Key_A", {100.0f, 100.0f});
    FakeControl* first = AddControl("Key_A", {300.0f, 100.0f});
    FakeControl* second = AddControl("Key_A", {500.0f, 100.0f});
    FakeControl* disabled = AddControl("Key_B", {700.0f, 100.0f});
    hidden->gameObject()->SetActive(false);
    // Turns off just the focus item and leaves its object active, the other way in which an item
    // drops out of the search.
    disabled->GetComponent<TutorialFocusItem>()->SetEnabled(false);
    auto item = [](FakeControl* control) { return control->GetComponent<TutorialFocusItem>(); };
    // Three items carry the key. The first is inactive, so the second is the answer, and the third
    // must not be chosen while the second is active.
    EXPECT_EQ(TutorialFocusItem::Find("Key_A"), item(first));
    EXPECT_EQ(TutorialFocusItem::Find("key_a"), nullptr) << "case-sensitive";
    EXPECT_EQ(TutorialFocusItem::Find("Key_A "), nullptr);
    EXPECT_EQ(TutorialFocusItem::Find("Key_B"), nullptr) << "a disabled item";
    // An empty key finds nothing, so a row without a key cannot pick up some control by chance.
    EXPECT_EQ(TutorialFocusItem::Find(""), nullptr);
    first->gameObject()->SetActive(false);
    // The search looks at the current state each time: once the earlier item is hidden, the next
    // one in creation order takes its place.
    EXPECT_EQ(TutorialFocusItem::Find("Key_A"), item(second));
    // The item gives its own control as the condition to wait for. The control is compared through
    // the interface type, because the two addresses can differ inside one object.
    EXPECT_EQ(item(second)->Condition(),
              static_cast<Quillmoor::System::ITutorialCondition*>(second));
}

}  // namespace
