// The window presenter on SDL2 and SDL2_ttf: a portrait window of the virtual screen's
// aspect, scaled to fit the display, showing the DrawList of each frame (world sprites, then
// UI canvases) with texts in a font that has Hangul. The left mouse button and moves while it
// is held are the pointer (id 0); closing the window asks the application to quit; the
// window's focus and minimise reach the components as OnApplicationFocus and
// OnApplicationPause (see WindowLifeEvents).
//
// Offscreen mode draws the same picture with SDL's offscreen (or dummy) video driver and the
// software renderer at the virtual screen's size, so screenshots work without a display; like
// a headless run, it sends no focus or pause.
//
//   auto presenter = Engine::SdlPresenter::Open({});  // a window
//   if (!presenter) { Engine::Log::Error(presenter.Error()); return 1; }
//   (*presenter)->Attach(loop);
//   Engine::Input::SetSource((*presenter)->MouseInput());
#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/Result.h"
#include "engine/input/IInputSource.h"
#include "engine/present/IPresenter.h"
#include "engine/ui/Color.h"

namespace Engine {

class SdlPresenter final : public IPresenter {
public:
    enum class Mode { Window, Offscreen };

    struct Options {
        Mode mode = Mode::Window;
        std::string title = "Quillmoor";
        /// Where to look for a font with Hangul; empty: HangulFont::DefaultFolders().
        std::vector<std::filesystem::path> fontFolders;
    };

    /// What shows where nothing is drawn.
    static constexpr Color BACKGROUND{0.10f, 0.12f, 0.16f, 1.0f};

    /// Starts SDL and opens the window (or the offscreen surface) for Platform::Screen()'s
    /// size; an error says what is missing (a display, a font with Hangul, the video driver).
    /// One presenter at a time.
    static Result<std::unique_ptr<SdlPresenter>> Open(Options options);
    /// Whether a window can be shown: a display is set ($DISPLAY, $WAYLAND_DISPLAY) or a
    /// video driver is chosen ($SDL_VIDEODRIVER).
    static bool DisplayAvailable();

    ~SdlPresenter() override;
    SdlPresenter(const SdlPresenter&) = delete;
    SdlPresenter& operator=(const SdlPresenter&) = delete;

    void PumpEvents() override;
    void Present() override;
    bool ShowsWindow() const override;
    Result<void> SaveScreenshot(const std::string& path) override;

    /// The mouse as pointer input, for Input::SetSource; positions are pixels of the virtual
    /// screen (origin bottom-left).
    std::shared_ptr<IInputSource> MouseInput() const;
    /// The font file texts are drawn with.
    const std::filesystem::path& FontPath() const;
    /// The SDL video driver in use ("x11", "wayland", "offscreen", "dummy", ...).
    std::string VideoDriver() const;

private:
    struct Impl;
    explicit SdlPresenter(std::unique_ptr<Impl> impl);

    std::unique_ptr<Impl> _impl;
};

}  // namespace Engine
