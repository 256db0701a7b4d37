/*
 * Drives SdlPresenter through SDL itself: made-up events go into SDL's queue, the loop runs a few
 * frames, and the outcome is read back from Engine::Input, component callbacks, the quit flag or a
 * saved PNG. The fixture tests share one offscreen presenter opened in SetUp, while the
 * SdlPresenterWindow tests open their own, since a second one is refused while the first is open.
 * The event queue, the platform screen, the input source and the SDL_VIDEODRIVER variable outlive
 * a single object, so the order of set-up and clean-up matters. The last test covers the search
 * for a font with Hangul, without which the presenter does not open.
 */
#include "engine/present/sdl/SdlPresenter.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/camera/Camera.h"
#include "engine/present/NullPresenter.h"
#include "engine/present/sdl/HangulFont.h"
#include "engine/ui/Button.h"
#include "engine/ui/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "tests/engine/TempFolder.h"
#include "tests/engine/present/LifeProbe.h"
#include "tests/engine/present/PngReader.h"
#include "tests/engine/ui/UiFixture.h"

namespace {

using Engine::GameObject;
using Engine::SdlPresenter;
using EngineTest::PngPicture;
using EngineTest::RgbPixel;

constexpr RgbPixel BACKGROUND{26, 31, 41};
constexpr RgbPixel RED{230, 26, 26};
constexpr RgbPixel GREEN{26, 204, 51};
constexpr RgbPixel BLUE{26, 51, 230};

// A 1080 x 1920 loop with an offscreen presenter attached.
class SdlPresenterTest : public QuillmoorTest::UiFixture {
protected:
    // The base fixture goes first because Attach needs its loop. A failed Open ends SetUp at the
    // assertion, and gtest then skips the test body, so tests may use _presenter without checking
    // it.
    void SetUp() override {
        UiFixture::SetUp();
        SdlPresenter::Options options;
        options.mode = SdlPresenter::Mode::Offscreen;
        auto opened = SdlPresenter::Open(options);
        ASSERT_TRUE(opened) << opened.Error();
        _presenter = std::move(*opened);
        _presenter->Attach(GetLoop());
    }
    // Undoes SetUp in reverse: the presenter goes while the loop it was attached to is still
    // there.
    void TearDown() override {
        _presenter.reset();
        UiFixture::TearDown();
    }

    /// Writes a screenshot into the temporary folder and reads it back.
    PngPicture Screenshot() {
        auto path = _folder / "frame.png";
        auto saved = _presenter->SaveScreenshot(path.string());
        EXPECT_TRUE(saved) << saved.Error();
        auto picture = PngPicture::Read(path);
        EXPECT_TRUE(picture.has_value());
        // A failed read yields a 0 x 0 picture instead of throwing. At() does no bounds check, so
        // a test must assert the size before it probes pixels.
        return picture.value_or(PngPicture());
    }

    /// A mouse event as SDL delivers it: window pixels, origin top-left.
    static void PushMouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
        // SDL_Event is a union, so the type decides which member may be filled in; the braces zero
        // the rest, including the window id.
        SDL_Event event{};
        event.type = type;
        if (type == SDL_MOUSEMOTION) {
            event.motion.x = x;
            event.motion.y = y;
            // Motion reports the left button as held whatever the caller passes; the button
            // argument counts only for presses and releases.
            event.motion.state = SDL_BUTTON_LMASK;
        } else {
            event.button.button = button;
            event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
            event.button.clicks = 1;
            event.button.x = x;
            event.button.y = y;
        }
        // SDL_PushEvent returns 1 when the event was queued, 0 when a filter dropped it and a
        // negative number on error. A failure here leaves only this helper, and the calling test
        // goes on.
        ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
    }

    EngineTest::TempFolder _folder;
    std::unique_ptr<SdlPresenter> _presenter;
};

// Lays out one sprite and three UI elements at known places, then probes single pixels a little
// inside and outside their edges. Text has no exact expected pixels, so it is checked by counting
// them within limits.
TEST_F(SdlPresenterTest, ScreenshotShowsImageTextAndSpriteWhereTheyAre) {
    GameObject* cameraObject = GameObject::Create("Main Camera");
    cameraObject->transform()->SetPosition({0, 0, -10});
    auto* camera = cameraObject->AddComponent<Engine::Camera>();
    camera->SetMainCamera(true);
    // The orthographic size is half the view's height, so 10 units cover 1920 pixels. The hero at
    // (1, -3) then lands at x = 540 + 192 = 732 and y = 960 - 576 = 384.
    camera->SetOrthographicSize(5);  // 192 pixels per unit

    // A 288-pixel green hero centred at (732, 384).
    GameObject* hero = GameObject::Create("Hero");
    hero->transform()->SetPosition({1, -3, 0});
    auto* renderer = hero->AddComponent<Engine::SpriteRenderer>();
    // The hero's 150 sprite pixels cover 288 on screen, which is 1.5 units or 100 sprite pixels
    // per unit. Its box is therefore [588, 876] x [240, 528], and the probe at x = 873 sits 3
    // pixels inside the right edge.
    renderer->SetSprite(std::make_shared<Engine::Sprite>(
        Engine::Sprite{.name = "Hero_Knight", .width = 150, .height = 150}));
    renderer->SetColor({0.1f, 0.8f, 0.2f});

    // UI positions below are offsets from the canvas centre (540, 960): the panel at (-250, 500)
    // is centred at (290, 1460), and its 300 x 200 size gives the rectangle noted next.
    Engine::Canvas* canvas = MakeCanvas("Canvas", 0);
    // A red panel over [140, 440] x [1360, 1560].
    MakeImage("Panel", canvas->gameObject(), {-250, 500}, {300, 200})->SetColor({0.9f, 0.1f, 0.1f});
    // A blue coin with art over [640, 840] x [1360, 1560]: rounded corners and a label.
    Engine::Image* coin = MakeImage("Coin", canvas->gameObject(), {200, 500}, {200, 200});
    coin->SetColor({0.1f, 0.2f, 0.9f});
    coin->SetSprite(std::make_shared<Engine::Sprite>(Engine::Sprite{.name = "UI_Coin"}));
    // White Korean text in [140, 940] x [900, 1020].
    GameObject* title = GameObject::Create("Title", canvas->gameObject());
    title->AddComponent<Engine::RectTransform>()->SetSizeDelta({800, 120});
    auto* text = title->AddComponent<Engine::Text>();
    text->SetText("안녕하세요 퀼무어");
    text->SetFontSize(64);
    text->SetAlignment(Engine::TextAnchor::MiddleCenter);
    Frames(2);

    PngPicture picture = Screenshot();
    // These must be fatal: the probes below index the pixel data directly and would read past the
    // end of a smaller picture.
    ASSERT_EQ(picture.Width(), 1080);
    ASSERT_EQ(picture.Height(), 1920);
    struct Probe {
        const char* what;
        int x, y;
        RgbPixel colour;
    };
    // Coordinates count from the bottom-left, as At() expects. The coin's corner probe lies one
    // pixel inside its rectangle and still expects the background, which holds only if the corner
    // is really rounded off.
    const Probe probes[] = {
        {"background, bottom-left", 10, 10, BACKGROUND},
        {"background, top-right", 1070, 1910, BACKGROUND},
        {"panel centre", 290, 1460, RED},
        {"panel inside its bottom-left corner", 142, 1362, RED},
        {"left of the panel", 137, 1460, BACKGROUND},
        {"above the panel", 290, 1563, BACKGROUND},
        {"hero, low in its box", 732, 280, GREEN},
        {"hero, right edge", 873, 384, GREEN},
        {"coin below its label", 740, 1390, BLUE},
        {"coin's rounded corner", 641, 1361, BACKGROUND},
    };
    for (const Probe& p : probes)
        EXPECT_EQ(picture.At(p.x, p.y), p.colour) << p.what;

    // The text draws ink inside its rectangle and nothing around it.
    int ink = picture.CountDifferent(140, 900, 940, 1020, BACKGROUND);
    // Ink is whatever differs from the background by more than 8 in some channel, so the blended
    // edges of the glyphs count as well as their solid parts.
    EXPECT_GT(ink, 3000) << "the Korean text left too few pixels";
    // The area of the rectangle minus the pixels that are not near white leaves the near-white
    // ones, with every channel at 239 or more. This tells white text from text drawn in some other
    // colour.
    int white = 800 * 120 - picture.CountDifferent(140, 900, 940, 1020, {255, 255, 255}, 16);
    EXPECT_GT(white, 1000);
    // The two empty strips start 5 pixels above the title's rectangle and end 10 pixels left of
    // it, and both keep clear of the panel, the coin and the hero.
    EXPECT_EQ(picture.CountDifferent(140, 1025, 940, 1100, BACKGROUND), 0);
    EXPECT_EQ(picture.CountDifferent(0, 900, 130, 1020, BACKGROUND), 0);
    // The coin's label is drawn across its middle.
    EXPECT_GT(picture.CountDifferent(650, 1440, 830, 1480, BLUE), 50);
}

// Each case queues all its events before a single frame runs, so a press and its release must make
// a click even when they arrive together. One loop serves all cases, and each ends with a release
// so that no press is carried into the next.
TEST_F(SdlPresenterTest, MouseButtonsBecomePointerEventsOnTheVirtualScreen) {
    Engine::Canvas* canvas = MakeCanvas("Canvas", 0);
    // A button over [440, 640] x [1410, 1510]; window rows count from the top.
    Engine::Image* image = MakeImage("Start", canvas->gameObject(), {0, 500}, {200, 100});
    auto* button = image->gameObject()->AddComponent<Engine::Button>();
    int clicks = 0;
    auto connection = button->OnClick.Connect([&] { ++clicks; });
    Engine::Input::SetSource(_presenter->MouseInput());
    Frames(1);

    struct Step {
        Uint32 type;
        int x, y;
        Uint8 button;
    };
    struct Case {
        const char* name;
        std::vector<Step> steps;
        int clicks;
    };
    // Gives row 460. Sending 1460 as a window row instead lands near y = 460 on the virtual
    // screen, far below the button, which is what the second case relies on.
    const int top = 1920 - 1460;  // the button's centre row seen from the top
    // Button 1 is SDL's left and 3 its right. The drag ends at row 760, or y of about 1160,
    // outside the button's [1410, 1510]. In the last case the motion claims a held left button,
    // yet without a press before it no click may follow.
    const Case cases[] = {
        {"a click on the button",
         {{SDL_MOUSEBUTTONDOWN, 540, top, 1}, {SDL_MOUSEBUTTONUP, 540, top, 1}},
         1},
        {"the same place counted from the bottom misses",
         {{SDL_MOUSEBUTTONDOWN, 540, 1460, 1}, {SDL_MOUSEBUTTONUP, 540, 1460, 1}},
         0},
        {"the right button is not the pointer",
         {{SDL_MOUSEBUTTONDOWN, 540, top, 3}, {SDL_MOUSEBUTTONUP, 540, top, 3}},
         0},
        {"dragged off before the release",
         {{SDL_MOUSEBUTTONDOWN, 540, top, 1},
          {SDL_MOUSEMOTION, 540, top + 300, 1},
          {SDL_MOUSEBUTTONUP, 540, top + 300, 1}},
         0},
        {"moves without the button held are not drags",
         {{SDL_MOUSEMOTION, 540, top, 1}, {SDL_MOUSEBUTTONUP, 540, top, 1}},
         0},
    };
    for (const Case& c : cases) {
        // The handler captured this counter by reference, so it has to start from zero for each
        // case.
        clicks = 0;
        for (const Step& s : c.steps)
            PushMouse(s.type, s.x, s.y, s.button);
        Frames(1);
        EXPECT_EQ(clicks, c.clicks) << c.name;
    }

    // Positions arrive in virtual-screen pixels, origin bottom-left.
    PushMouse(SDL_MOUSEBUTTONDOWN, 100, 200);
    Frames(1);
    EXPECT_TRUE(Engine::Input::GetPointerDown());
    // A window pixel maps to its centre: column 100 becomes 100.5, and row 200 becomes 1920 - 200
    // - 0.5 = 1719.5.
    EXPECT_NEAR(Engine::Input::PointerPosition().x, 100.5f, 1e-3f);
    EXPECT_NEAR(Engine::Input::PointerPosition().y, 1719.5f, 1e-3f);
    PushMouse(SDL_MOUSEMOTION, 300, 400);
    Frames(1);
    EXPECT_TRUE(Engine::Input::GetPointer());
    EXPECT_NEAR(Engine::Input::PointerPosition().y, 1519.5f, 1e-3f);
    PushMouse(SDL_MOUSEBUTTONUP, 300, 400);
    Frames(1);
    EXPECT_TRUE(Engine::Input::GetPointerUp());
    // In the frame of the release the pointer reports up and is already no longer counted.
    EXPECT_EQ(Engine::Input::PointerCount(), 0);
}

// Both ways of closing must stop the loop, and a lost focus must not. Each case makes its own loop
// and presenter: the quit request belongs to the loop, and the previous presenter has to be
// destroyed before Open can succeed again.
TEST(SdlPresenterWindow, ClosingTheWindowQuitsTheApplication) {
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_Event close{};
    close.type = SDL_WINDOWEVENT;
    close.window.event = SDL_WINDOWEVENT_CLOSE;
    SDL_Event focus{};
    focus.type = SDL_WINDOWEVENT;
    focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    const std::pair<const char*, SDL_Event> cases[] = {{"quit", quit}, {"window closed", close}};
    for (const auto& [name, event] : cases) {
        Engine::Loop loop;
        SdlPresenter::Options options;
        options.mode = SdlPresenter::Mode::Offscreen;
        auto presenter = SdlPresenter::Open(options);
        ASSERT_TRUE(presenter) << presenter.Error();
        (*presenter)->Attach(loop);
        // SDL_PushEvent takes a pointer to a non-const event, so a copy is pushed and the table
        // stays const.
        SDL_Event e = focus;
        ASSERT_EQ(SDL_PushEvent(&e), 1);
        EXPECT_EQ(loop.RunHeadless(3), 3) << "a focus change is no quit";
        e = event;
        ASSERT_EQ(SDL_PushEvent(&e), 1);
        // The run stops after one frame out of 100: the event is picked up in the first frame, and
        // that frame still counts.
        EXPECT_EQ(loop.RunHeadless(100), 1) << name;
        EXPECT_TRUE(loop.IsQuitRequested()) << name;
    }
}

TEST_F(SdlPresenterTest, OneAtATimeAndScreenshotErrorsAreValues) {
    SdlPresenter::Options options;
    options.mode = SdlPresenter::Mode::Offscreen;
    // The fixture's presenter is still open here, so this Open must return an error and leave the
    // first one usable, as the calls below show.
    auto second = SdlPresenter::Open(options);
    ASSERT_FALSE(second);
    EXPECT_NE(second.Error().find("already open"), std::string::npos) << second.Error();

    auto missing = _folder / "no-such-folder" / "frame.png";
    auto saved = _presenter->SaveScreenshot(missing.string());
    ASSERT_FALSE(saved);
    EXPECT_NE(saved.Error().find(missing.string()), std::string::npos) << saved.Error();
    // Which of the two windowless drivers serves the offscreen mode may differ between SDL builds,
    // so either name passes.
    EXPECT_EQ(_presenter->VideoDriver() == "offscreen" || _presenter->VideoDriver() == "dummy",
              true)
        << _presenter->VideoDriver();
    EXPECT_FALSE(_presenter->ShowsWindow());

    Engine::NullPresenter headless;
    headless.Attach(GetLoop());
    Frames(3);
    EXPECT_EQ(headless.FramesPresented(), 3);
    EXPECT_FALSE(headless.ShowsWindow());
    // Without a picture to save the call must report failure and also leave no file behind.
    EXPECT_FALSE(headless.SaveScreenshot((_folder / "x.png").string()));
    EXPECT_FALSE(std::filesystem::exists(_folder / "x.png"));
}

// A window on SDL's dummy driver: smaller than the virtual screen, so the mouse's window
// pixels must be scaled back.
TEST(SdlPresenterWindow, MouseInAScaledWindowLandsOnTheVirtualScreen) {
    ::setenv("SDL_VIDEODRIVER", "dummy", 1);
    // The screen is set before the block and cleared after it, so the loop and the presenter
    // inside are destroyed while it is still in place.
    Engine::Platform::SetScreen(std::make_shared<Engine::HeadlessScreen>(1080, 1920));
    {
        Engine::Loop loop;
        // Default options select the window mode. SDL reads the driver variable when its video
        // part starts, so the variable has to be set before this call.
        auto presenter = SdlPresenter::Open({});
        ASSERT_TRUE(presenter) << presenter.Error();
        EXPECT_TRUE((*presenter)->ShowsWindow());
        EXPECT_EQ((*presenter)->VideoDriver(), "dummy");
        (*presenter)->Attach(loop);
        Engine::Input::SetSource((*presenter)->MouseInput());
        SDL_Window* window = nullptr;
        // The test finds the presenter's window by trying SDL's window ids, which start at 1; an
        // id with no window gives null.
        for (Uint32 id = 1; id < 64 && window == nullptr; ++id)
            window = SDL_GetWindowFromID(id);
        ASSERT_NE(window, nullptr);
        int w = 0, h = 0;
        SDL_GetWindowSize(window, &w, &h);
        EXPECT_LT(h, 1920);
        // The window may shrink but must keep the 9:16 shape (0.5625), or the two axes would scale
        // differently.
        EXPECT_NEAR(static_cast<double>(w) / h, 1080.0 / 1920.0, 0.01);

        SDL_Event down{};
        down.type = SDL_MOUSEBUTTONDOWN;
        down.button.windowID = SDL_GetWindowID(window);
        down.button.button = SDL_BUTTON_LEFT;
        down.button.state = SDL_PRESSED;
        down.button.x = w / 4;
        down.button.y = h / 4;
        ASSERT_EQ(SDL_PushEvent(&down), 1);
        loop.Tick();
        ASSERT_TRUE(Engine::Input::GetPointerDown());
        // A quarter from the left and from the top of the window.
        EXPECT_NEAR(Engine::Input::PointerPosition().x, 270.0f, 4.0f);
        EXPECT_NEAR(Engine::Input::PointerPosition().y, 1440.0f, 4.0f);
        // Input is reset while the presenter that supplied its source is still alive.
        Engine::Input::Reset();
        loop.Shutdown();
    }
    Engine::Platform::SetScreen(nullptr);
    ::unsetenv("SDL_VIDEODRIVER");
}

// Builds a window event addressed to the given window; null gives id 0, so the same steps can run
// when the scan finds no window.
SDL_Event WindowEvent(SDL_Window* window, SDL_WindowEventID id) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.windowID = window != nullptr ? SDL_GetWindowID(window) : 0;
    event.window.event = static_cast<Uint8>(id);
    return event;
}

// What the window says about focus and minimise reaches the components, in its order; the
// offscreen surface of a screenshot run passes none of it on.
TEST(SdlPresenterWindow, FocusAndMinimiseReachTheComponentsOnlyFromAWindow) {
    ::setenv("SDL_VIDEODRIVER", "dummy", 1);
    Engine::Platform::SetScreen(std::make_shared<Engine::HeadlessScreen>(1080, 1920));
    // The same events run through both modes. Only the expected list differs, so the empty result
    // offscreen shows that the mode filters them.
    for (SdlPresenter::Mode mode : {SdlPresenter::Mode::Window, SdlPresenter::Mode::Offscreen}) {
        const bool window = mode == SdlPresenter::Mode::Window;
        // Declared before the loop, since the probe keeps a reference to this list and must not
        // outlive it.
        std::vector<std::string> heard;
        Engine::Loop loop;
        GameObject::Create("life")->AddComponent<EngineTest::LifeProbe>(heard);
        SdlPresenter::Options options;
        options.mode = mode;
        auto presenter = SdlPresenter::Open(options);
        ASSERT_TRUE(presenter) << presenter.Error();
        (*presenter)->Attach(loop);
        loop.Tick();  // whatever the driver says as the window opens
        // Drops the changes caused by opening the window, so the comparisons below see only what
        // the pushed events cause.
        heard.clear();

        SDL_Window* shown = nullptr;
        for (Uint32 id = 1; id < 64 && shown == nullptr; ++id)
            shown = SDL_GetWindowFromID(id);
        // Minimised, then restored, as a desktop reports it.
        for (SDL_WindowEventID id :
             {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_HIDDEN}) {
            SDL_Event event = WindowEvent(shown, id);
            ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
        }
        loop.Tick();
        // Three events give two entries: hidden after minimised is the same pause and is not
        // reported again. On the way back, shown and restored likewise give a single resume.
        EXPECT_EQ(heard, window ? (std::vector<std::string>{"focus false", "pause true"})
                                : std::vector<std::string>{});
        heard.clear();
        for (SDL_WindowEventID id :
             {SDL_WINDOWEVENT_SHOWN, SDL_WINDOWEVENT_RESTORED, SDL_WINDOWEVENT_FOCUS_GAINED}) {
            SDL_Event event = WindowEvent(shown, id);
            ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
        }
        loop.Tick();
        EXPECT_EQ(heard, window ? (std::vector<std::string>{"pause false", "focus true"})
                                : std::vector<std::string>{});
        EXPECT_FALSE(loop.IsQuitRequested());
        loop.Shutdown();
    }
    Engine::Platform::SetScreen(nullptr);
    ::unsetenv("SDL_VIDEODRIVER");
}

// Needs NanumGothic.ttf in one of the default folders of the machine. The failing searches must
// name the package to install and every folder they looked in.
TEST(HangulFont, FindsNanumGothicAndExplainsWhenNothingHasHangul) {
    auto found = Engine::HangulFont::Find(Engine::HangulFont::DefaultFolders());
    ASSERT_TRUE(found) << found.Error();
    EXPECT_EQ(found->filename(), "NanumGothic.ttf") << *found;

    EngineTest::TempFolder folder;
    std::filesystem::create_directories(folder / "empty");
    std::filesystem::create_directories(folder / "broken");
    std::ofstream(folder / "broken" / "Nanum.ttf") << "not a font";
    std::filesystem::create_directories(folder / "latin");
    std::error_code error;
    for (const char* latin : {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"}) {
        // DejaVu Sans is a real font without Hangul. With the error code overload a machine
        // lacking the file does not throw; the folder just stays empty, and the search must still
        // fail.
        std::filesystem::copy_file(latin, folder / "latin" / "DejaVuSans.ttf", error);
    }
    // From no folder at all to files that cannot serve: a text file named like a font, and a font
    // with the wrong letters. The last case also checks that both folders appear in one message.
    const std::vector<std::vector<std::filesystem::path>> cases = {
        {},
        {folder / "missing"},
        {folder / "empty"},
        {folder / "broken", folder / "latin"},
    };
    for (const auto& folders : cases) {
        auto result = Engine::HangulFont::Find(folders);
        ASSERT_FALSE(result) << *result;
        EXPECT_NE(result.Error().find("no font with Hangul"), std::string::npos) << result.Error();
        EXPECT_NE(result.Error().find("fonts-nanum"), std::string::npos) << result.Error();
        for (const auto& f : folders) {
            EXPECT_NE(result.Error().find(f.string()), std::string::npos) << result.Error();
        }
    }

    // The presenter does not open without one.
    Engine::Platform::SetScreen(std::make_shared<Engine::HeadlessScreen>(1080, 1920));
    SdlPresenter::Options options;
    options.mode = SdlPresenter::Mode::Offscreen;
    // The given folders replace the default ones: the search above found a font there, and Open
    // must still fail.
    options.fontFolders = {folder / "empty"};
    auto presenter = SdlPresenter::Open(options);
    ASSERT_FALSE(presenter);
    EXPECT_NE(presenter.Error().find("fonts-nanum"), std::string::npos) << presenter.Error();
    Engine::Platform::SetScreen(nullptr);
}

}  // namespace
