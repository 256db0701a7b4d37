/*
 * Opens an SDL window or a hidden offscreen surface, paints the DrawList's items on it, and turns
 * SDL events into loop requests and pointer events. Open builds an Impl step by step, and the same
 * destructor undoes a finished or a half-built one. PumpEvents queues mouse input in a shared
 * source that the input phase polls, while Present and SaveScreenshot both go through Impl::Draw.
 * Coordinates stay in the virtual screen's pixels with y up until the last moment, when they are
 * flipped for SDL. Rendered texts are cached between frames and dropped after a time without use.
 */
#include "engine/present/sdl/SdlPresenter.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <numbers>
#include <optional>
#include <unordered_map>

#include "engine/Log.h"
#include "engine/Loop.h"
#include "engine/Platform.h"
#include "engine/present/DrawList.h"
#include "engine/present/sdl/HangulFont.h"
#include "engine/present/sdl/PngFile.h"
#include "engine/present/sdl/WindowLifeEvents.h"

namespace Engine {

namespace {

// A text texture not drawn for this many frames is let go.
constexpr std::int64_t TEXT_CACHE_FRAMES = 120;
// Impl::Font clamps into this range, so at most 397 sizes of the font are ever open at once.
constexpr int MIN_FONT_PIXELS = 4;
constexpr int MAX_FONT_PIXELS = 400;
// Segments of each rounded corner.
constexpr int ARC_SEGMENTS = 6;
// The window takes at most this share of the display's usable area.
constexpr float WINDOW_SHARE = 0.9f;
// A label may use this share of its box's width.
constexpr float LABEL_WIDTH_SHARE = 0.9f;

// True while a presenter exists or is being opened. Open sets it and ~Impl clears it, so a failed
// Open leaves the way free for another try.
bool g_open = false;

// Clamping first keeps the cast in range: 1.5 gives 255, and 0.5 gives 127.5, which rounds to 128.
Uint8 Channel(float v) {
    return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

SDL_Color ToSdl(const Color& c) {
    return {Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)};
}

// Mouse events handed to the input phase; each carries the time of the frame that polls it.
class MouseSource final : public IInputSource {
public:
    // The time stays 0.0 until Poll stamps it.
    void Push(PointerEventKind kind, Vector2 position) {
        _pending.push_back({kind, position, 0, 0.0});
    }
    // Appends to `out` in the order of arrival without clearing it, then empties the queue so that
    // no event is delivered twice.
    void Poll(double now, std::vector<PointerEvent>& out) override {
        for (PointerEvent& e : _pending) {
            e.time = now;
            out.push_back(e);
        }
        _pending.clear();
    }
    // A live mouse has no last event, so the source never reports its end.
    bool Finished() const override { return false; }

private:
    std::vector<PointerEvent> _pending;
};

// Used for the lines within a wrapped text as well as for placing the whole text in its rectangle,
// so the two agree.
int WrapAlign(TextAnchor anchor) {
    switch (anchor) {
        case TextAnchor::UpperCenter:
        case TextAnchor::MiddleCenter:
        case TextAnchor::LowerCenter:
            return TTF_WRAPPED_ALIGN_CENTER;
        case TextAnchor::UpperRight:
        case TextAnchor::MiddleRight:
        case TextAnchor::LowerRight:
            return TTF_WRAPPED_ALIGN_RIGHT;
        default:
            return TTF_WRAPPED_ALIGN_LEFT;
    }
}

// 0 top, 1 middle, 2 bottom.
int VerticalPlace(TextAnchor anchor) {
    switch (anchor) {
        case TextAnchor::UpperLeft:
        case TextAnchor::UpperCenter:
        case TextAnchor::UpperRight:
            return 0;
        case TextAnchor::MiddleLeft:
        case TextAnchor::MiddleCenter:
        case TextAnchor::MiddleRight:
            return 1;
        default:
            return 2;
    }
}

}  // namespace

// Owns the SDL and SDL_ttf resources. The members start out null or false and are filled in as
// Open goes on, which lets the destructor tell what there is to release.
struct SdlPresenter::Impl {
    // An entry with a null texture records a text that could not be rendered. It keeps the failure
    // from being retried and logged again on each frame the text is drawn.
    struct CachedText {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
        std::int64_t lastUsed = 0;
    };

    Mode mode = Mode::Window;
    int width = 0;
    int height = 0;
    // Set just after the matching start succeeded, so that ~Impl stops what this presenter started
    // and nothing else.
    bool ttfStarted = false;
    bool videoStarted = false;
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::filesystem::path fontPath;
    // Open fonts by pixel size; a null value marks a size that failed to open, so the error is
    // logged once.
    std::map<int, TTF_Font*> fonts;
    std::unordered_map<std::string, CachedText> texts;
    std::int64_t frame = 0;
    std::vector<DrawItem> items;
    // Scratch buffers of FillFan, kept as members because clear() leaves their capacity for the
    // next shape.
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    // Shared with whoever called MouseInput, so it may outlive the presenter.
    std::shared_ptr<MouseSource> mouse = std::make_shared<MouseSource>();
    bool mouseHeld = false;
    WindowLifeEvents life;

    // The order matters: textures go before the renderer that made them, fonts before TTF_Quit,
    // the renderer before its window, and the window before the video subsystem.
    ~Impl() {
        for (auto& [key, text] : texts) {
            if (text.texture != nullptr)
                SDL_DestroyTexture(text.texture);
        }
        for (auto& [size, font] : fonts) {
            if (font != nullptr)
                TTF_CloseFont(font);
        }
        if (renderer != nullptr)
            SDL_DestroyRenderer(renderer);
        if (window != nullptr)
            SDL_DestroyWindow(window);
        if (ttfStarted)
            TTF_Quit();
        if (videoStarted)
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
        // Shuts SDL down as a whole only when no subsystem is left running, so other users of SDL
        // in the process keep theirs.
        if (SDL_WasInit(0) == 0)
            SDL_Quit();
        g_open = false;
    }

    /// Pixels of the virtual screen (origin bottom-left) to the renderer's (origin top-left).
    SDL_FPoint ToRenderer(Vector2 p) const { return {p.x, static_cast<float>(height) - p.y}; }
    // SDL wants the top edge, which is yMax here: on a screen 1080 high, a rectangle with y 100
    // and height 50 starts at 1080 - 150 = 930.
    SDL_FRect ToRenderer(const Rect& r) const {
        return {r.x, static_cast<float>(height) - r.yMax(), r.width, r.height};
    }

    TTF_Font* Font(int pixels) {
        pixels = std::clamp(pixels, MIN_FONT_PIXELS, MAX_FONT_PIXELS);
        auto it = fonts.find(pixels);
        if (it != fonts.end())
            return it->second;
        TTF_Font* font = TTF_OpenFont(fontPath.c_str(), pixels);
        if (font == nullptr) {
            Log::Error("[ SdlPresenter ] cannot open the font '" + fontPath.string() + "' at " +
                       std::to_string(pixels) + " px: " + TTF_GetError());
        }
        fonts.emplace(pixels, font);
        return font;
    }

    /// White text, tinted at draw time; `wrap` 0 breaks lines only at newlines.
    const CachedText* TextTexture(const std::string& text, int pixels, int wrap, int align) {
        // The separators keep neighbouring numbers apart, so size 1 with wrap 20 differs from size
        // 12 with wrap 0. The text comes last, so whatever it contains cannot be confused with the
        // numbers.
        std::string key = std::to_string(pixels) + '\x1f' + std::to_string(wrap) + '\x1f' +
                          std::to_string(align) + '\x1f' + text;
        auto it = texts.find(key);
        if (it == texts.end()) {
            CachedText made;
            if (TTF_Font* font = Font(pixels)) {
                // The alignment is a state of the font, which texts of the same size share, so it
                // is set before each rendering.
                TTF_SetFontWrappedAlign(font, align);
                SDL_Surface* surface = TTF_RenderUTF8_Blended_Wrapped(
                    font, text.c_str(), SDL_Color{255, 255, 255, 255}, static_cast<Uint32>(wrap));
                if (surface != nullptr) {
                    made.texture = SDL_CreateTextureFromSurface(renderer, surface);
                    made.width = surface->w;
                    made.height = surface->h;
                    SDL_FreeSurface(surface);
                }
                if (made.texture == nullptr) {
                    Log::Warning("[ SdlPresenter ] cannot draw the text '" + text +
                                 "': " + SDL_GetError());
                } else {
                    SDL_SetTextureBlendMode(made.texture, SDL_BLENDMODE_BLEND);
                }
            }
            // Failures are stored too. The returned pointer survives later insertions, as an
            // unordered_map does not move its elements, but not the clean-up at the end of Draw.
            it = texts.emplace(std::move(key), made).first;
        }
        it->second.lastUsed = frame;
        return it->second.texture != nullptr ? &it->second : nullptr;
    }

    // The first point of `outline` is the hub shared by the triangles. Hub 0 with points 1, 2, 3
    // gives (0,1,2) and (0,2,3); `closed` adds (0,3,1), which joins the last point back to the
    // first. Fewer than three points draw nothing.
    void FillFan(const std::vector<SDL_FPoint>& outline, SDL_Color color, bool closed) {
        if (outline.size() < 3)
            return;
        vertices.clear();
        indices.clear();
        for (const SDL_FPoint& p : outline)
            vertices.push_back({p, color, {0.0f, 0.0f}});
        int n = static_cast<int>(outline.size());
        for (int i = 1; i + 1 < n; ++i)
            indices.insert(indices.end(), {0, i, i + 1});
        if (closed)
            indices.insert(indices.end(), {0, n - 1, 1});
        SDL_RenderGeometry(renderer, nullptr, vertices.data(), n, indices.data(),
                           static_cast<int>(indices.size()));
    }

    void RoundedBox(const Rect& rect, float radius, SDL_Color color) {
        SDL_FRect r = ToRenderer(rect);
        // Half the shorter side is the limit, beyond which opposite corners would overlap: a 40 x
        // 20 box asked for radius 30 gets 10.
        radius = std::clamp(radius, 0.0f, std::min(r.w, r.h) * 0.5f);
        // A rounding below half a pixel would not show, so a plain rectangle does.
        if (radius < 0.5f) {
            SDL_SetRenderDrawColor(renderer, color.r, color.g, color.b, color.a);
            SDL_RenderFillRectF(renderer, &r);
            return;
        }
        // The box's centre is the hub of the fan.
        std::vector<SDL_FPoint> outline{{r.x + r.w * 0.5f, r.y + r.h * 0.5f}};
        // Corner centres clockwise on screen (y down) from the bottom-right one.
        const SDL_FPoint centres[4] = {{r.x + r.w - radius, r.y + r.h - radius},
                                       {r.x + radius, r.y + r.h - radius},
                                       {r.x + radius, r.y + radius},
                                       {r.x + r.w - radius, r.y + radius}};
        // Each corner sweeps 90 degrees in 7 points, starting where the one before stopped: 0 to
        // 90 for the bottom-right, 90 to 180 for the bottom-left, and so on. The straight sides
        // need no points of their own, as they arise between the last point of one corner and the
        // first of the next. With the hub that makes 29 points.
        for (int corner = 0; corner < 4; ++corner) {
            for (int s = 0; s <= ARC_SEGMENTS; ++s) {
                double angle = (corner * 90.0 + s * 90.0 / ARC_SEGMENTS) * std::numbers::pi / 180.0;
                outline.push_back(
                    {centres[corner].x + radius * static_cast<float>(std::cos(angle)),
                     centres[corner].y + radius * static_cast<float>(std::sin(angle))});
            }
        }
        FillFan(outline, color, true);
    }

    // Gets the text as a white cached texture, works out its place in `rect` from the anchor, and
    // tints it while copying. Text larger than the box is not clipped here.
    void DrawText(const std::string& text, const Rect& rect, float fontSize, TextAnchor anchor,
                  const Color& color, bool wrap, bool shrinkToFit) {
        if (text.empty())
            return;
        int pixels = static_cast<int>(std::lround(fontSize));
        // Width 0 tells SDL_ttf to break at newlines alone; a rectangle narrower than one pixel is
        // treated the same way.
        int wrapWidth = wrap && rect.width >= 1.0f ? static_cast<int>(std::lround(rect.width)) : 0;
        const CachedText* cached = TextTexture(text, pixels, wrapWidth, WrapAlign(anchor));
        if (cached == nullptr)
            return;
        SDL_FRect box = ToRenderer(rect);
        float w = static_cast<float>(cached->width);
        float h = static_cast<float>(cached->height);
        // Scales both sides by one factor to keep the letters' proportions: a label 120 x 30 in a
        // box 100 wide may take 90, so the scale is 0.75 and it becomes 90 x 22.5. The height is
        // not checked against the box.
        if (shrinkToFit && w > box.w * LABEL_WIDTH_SHARE && w > 0.0f) {
            float scale = box.w * LABEL_WIDTH_SHARE / w;
            w *= scale;
            h *= scale;
        }
        // Starts in the top-left corner and is then moved by the free space. When the text is
        // larger than the box that space is negative, so centred text sticks out equally on both
        // sides.
        SDL_FRect dst{box.x, box.y, w, h};
        int align = WrapAlign(anchor);
        if (align == TTF_WRAPPED_ALIGN_CENTER)
            dst.x += (box.w - w) * 0.5f;
        if (align == TTF_WRAPPED_ALIGN_RIGHT)
            dst.x += box.w - w;
        int vertical = VerticalPlace(anchor);
        if (vertical == 1)
            dst.y += (box.h - h) * 0.5f;
        if (vertical == 2)
            dst.y += box.h - h;
        SDL_Color c = ToSdl(color);
        // The tint belongs to the texture, and items with the same text but different colours may
        // share one, so it is set anew before each copy.
        SDL_SetTextureColorMod(cached->texture, c.r, c.g, c.b);
        SDL_SetTextureAlphaMod(cached->texture, c.a);
        SDL_RenderCopyF(renderer, cached->texture, nullptr, &dst);
    }

    // Paints one whole frame without showing it; Present and SaveScreenshot decide what happens to
    // the result.
    void Draw() {
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
        SDL_Color bg = ToSdl(BACKGROUND);
        SDL_SetRenderDrawColor(renderer, bg.r, bg.g, bg.b, 255);
        SDL_RenderClear(renderer);
        // Advanced before the items are drawn, so the texts they use are stamped with this frame
        // and have age 0 in the clean-up below.
        ++frame;
        DrawList::Collect(items);
        std::vector<SDL_FPoint> outline;
        // The items arrive back to front, so painting them in this order puts the right ones on
        // top.
        for (const DrawItem& item : items) {
            SDL_Color color = ToSdl(item.color);
            switch (item.shape) {
                case DrawItem::Shape::Box: {
                    SDL_FRect r = ToRenderer(item.rect);
                    SDL_SetRenderDrawColor(renderer, color.r, color.g, color.b, color.a);
                    SDL_RenderFillRectF(renderer, &r);
                    break;
                }
                // The label is drawn right after its own box, so that items later in the list can
                // cover both.
                case DrawItem::Shape::RoundedBox:
                    RoundedBox(item.rect, item.cornerRadius, color);
                    DrawText(item.text, item.rect, item.fontSize, TextAnchor::MiddleCenter,
                             item.textColor, false, true);
                    break;
                case DrawItem::Shape::Fan:
                    outline.clear();
                    for (Vector2 p : item.points)
                        outline.push_back(ToRenderer(p));
                    // Left open: a radial fill that covers part of the circle must keep its gap
                    // between the last and the first boundary point.
                    FillFan(outline, color, false);
                    break;
                case DrawItem::Shape::Text:
                    DrawText(item.text, item.rect, item.fontSize, item.alignment, item.color, true,
                             false);
                    break;
            }
        }
        // A text last used in frame 10 is kept through frame 130 and dropped in 131. A failed text
        // goes the same way, so it gets a new try if it is drawn again later. erase returns the
        // next iterator, hence the separate increment.
        for (auto it = texts.begin(); it != texts.end();) {
            if (frame - it->second.lastUsed > TEXT_CACHE_FRAMES) {
                if (it->second.texture != nullptr)
                    SDL_DestroyTexture(it->second.texture);
                it = texts.erase(it);
            } else {
                ++it;
            }
        }
    }

    // On a screen 1080 high, the top-left pixel (0, 0) becomes (0.5, 1079.5) and row 1079 becomes
    // y 0.5.
    Vector2 ToScreen(int x, int y) const {
        // The centre of the pixel, y flipped.
        return {static_cast<float>(x) + 0.5f,
                static_cast<float>(height) - (static_cast<float>(y) + 0.5f)};
    }
};

SdlPresenter::SdlPresenter(std::unique_ptr<Impl> impl) : _impl(std::move(impl)) {}

// Defined here because destroying the Impl needs its complete type.
SdlPresenter::~SdlPresenter() = default;

// Looks at the environment alone and starts nothing, so a true answer does not promise that Open
// will succeed. Empty variables count as unset.
bool SdlPresenter::DisplayAvailable() {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) {
        const char* value = std::getenv(name);
        if (value != nullptr && *value != '\0')
            return true;
    }
    return false;
}

Result<std::unique_ptr<SdlPresenter>> SdlPresenter::Open(Options options) {
    using R = Result<std::unique_ptr<SdlPresenter>>;
    // Returns before an Impl exists; otherwise its destructor would clear the flag that belongs to
    // the presenter already open.
    if (g_open)
        return R::Fail("a window presenter is already open");
    // From here on, each failing return destroys `impl`, which releases what was started so far
    // and resets the flag.
    g_open = true;
    auto impl = std::make_unique<Impl>();
    impl->mode = options.mode;
    impl->width = Platform::Screen().Width();
    impl->height = Platform::Screen().Height();

    // The font first: without it there is no point in opening a window.
    if (TTF_Init() != 0)
        return R::Fail(std::string("cannot start SDL_ttf: ") + TTF_GetError());
    impl->ttfStarted = true;
    // SDL_ttf already runs at this point, so the lookup uses it and leaves it running.
    auto font = HangulFont::Find(options.fontFolders.empty() ? HangulFont::DefaultFolders()
                                                             : options.fontFolders);
    if (!font)
        return R::Fail(font.Error());
    impl->fontPath = *font;

    // The process's own SIGINT/SIGTERM handlers stay in charge of quitting.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (options.mode == Mode::Offscreen) {
        // A plain memory framebuffer: no OpenGL behind the software renderer.
        SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_OVERRIDE);
        std::string errors;
        // The override priority lets these names win over an SDL_VIDEODRIVER variable in the
        // environment. "dummy" is the fallback where "offscreen" is not built into SDL or fails to
        // start; the errors of both are kept for the message.
        for (const char* driver : {"offscreen", "dummy"}) {
            SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, driver, SDL_HINT_OVERRIDE);
            if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {
                impl->videoStarted = true;
                break;
            }
            errors += std::string(errors.empty() ? "" : "; ") + driver + ": " + SDL_GetError();
        }
        if (!impl->videoStarted) {
            return R::Fail("cannot start SDL's offscreen video driver (" + errors + ")");
        }
        impl->window = SDL_CreateWindow(options.title.c_str(), 0, 0, impl->width, impl->height,
                                        SDL_WINDOW_HIDDEN);
        if (impl->window != nullptr) {
            impl->renderer = SDL_CreateRenderer(impl->window, -1, SDL_RENDERER_SOFTWARE);
        }
    } else {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            return R::Fail(std::string("cannot open a window: ") + SDL_GetError() +
                           " (run with --headless where there is no display)");
        }
        impl->videoStarted = true;
        // Shrinks the window to fit the desktop but never enlarges it: a virtual screen of 1000 x
        // 2000 on a usable area of 1920 x 1000 gives min(1, 1.728, 0.45) = 0.45, a window of 450 x
        // 900. If the area cannot be read, the virtual size stands in for it.
        SDL_Rect usable{0, 0, impl->width, impl->height};
        if (SDL_GetDisplayUsableBounds(0, &usable) != 0)
            usable = {0, 0, impl->width, impl->height};
        float scale = std::min({1.0f, WINDOW_SHARE * static_cast<float>(usable.w) / impl->width,
                                WINDOW_SHARE * static_cast<float>(usable.h) / impl->height});
        int w = std::max(1, static_cast<int>(std::lround(impl->width * scale)));
        int h = std::max(1, static_cast<int>(std::lround(impl->height * scale)));
        // SDL reads this hint when a texture is created, so it has to be set before the first text
        // is rendered.
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
        impl->window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                        SDL_WINDOWPOS_CENTERED, w, h, SDL_WINDOW_RESIZABLE);
        if (impl->window != nullptr) {
            impl->renderer = SDL_CreateRenderer(impl->window, -1, SDL_RENDERER_ACCELERATED);
            // Without a usable graphics driver the window still works, drawn by the CPU.
            if (impl->renderer == nullptr) {
                impl->renderer = SDL_CreateRenderer(impl->window, -1, SDL_RENDERER_SOFTWARE);
            }
        }
        // Scaled to fit, bars where the aspect differs; mouse positions come back in the
        // virtual screen's pixels.
        if (impl->renderer != nullptr) {
            SDL_RenderSetLogicalSize(impl->renderer, impl->width, impl->height);
        }
    }
    if (impl->window == nullptr || impl->renderer == nullptr) {
        return R::Fail(std::string("cannot open the ") +
                       (options.mode == Mode::Offscreen ? "offscreen surface" : "window") + ": " +
                       SDL_GetError());
    }
    Log::Info("[ SdlPresenter ] " + std::to_string(impl->width) + " x " +
              std::to_string(impl->height) + " on " + SDL_GetCurrentVideoDriver() + ", font " +
              impl->fontPath.string());
    return std::unique_ptr<SdlPresenter>(new SdlPresenter(std::move(impl)));
}

void SdlPresenter::PumpEvents() {
    Impl& s = *_impl;
    SDL_Event event;
    // Drains the whole queue, so events do not pile up over the frames.
    while (SDL_PollEvent(&event) != 0) {
        // A screenshot run on the offscreen surface is headless in all else: no focus, no pause.
        if (s.mode == Mode::Window) {
            // Translating does not consume the event; the switch below still sees it.
            if (std::optional<LifeChange> change = s.life.Translate(event)) {
                if (Loop* loop = Loop::Current())
                    WindowLifeEvents::Deliver(*loop, *change);
            }
        }
        switch (event.type) {
            case SDL_QUIT:
                // With no current loop there is nobody to ask, and the request is dropped.
                if (Loop* loop = Loop::Current())
                    loop->RequestQuit();
                break;
            case SDL_WINDOWEVENT:
                // SDL normally follows the closing of the last window with SDL_QUIT, so one click
                // may ask the loop to quit twice.
                if (event.window.event == SDL_WINDOWEVENT_CLOSE) {
                    if (Loop* loop = Loop::Current())
                        loop->RequestQuit();
                }
                break;
            case SDL_MOUSEBUTTONDOWN:
                if (event.button.button == SDL_BUTTON_LEFT) {
                    // Opens a press: moves are passed on while it is held, and a release only
                    // after it, so the UI gets no hover moves and no Up without a Down.
                    s.mouseHeld = true;
                    s.mouse->Push(PointerEventKind::Down,
                                  s.ToScreen(event.button.x, event.button.y));
                }
                break;
            case SDL_MOUSEMOTION:
                if (s.mouseHeld) {
                    s.mouse->Push(PointerEventKind::Move,
                                  s.ToScreen(event.motion.x, event.motion.y));
                }
                break;
            case SDL_MOUSEBUTTONUP:
                if (event.button.button == SDL_BUTTON_LEFT && s.mouseHeld) {
                    s.mouseHeld = false;
                    s.mouse->Push(PointerEventKind::Up, s.ToScreen(event.button.x, event.button.y));
                }
                break;
            default:
                break;
        }
    }
}

void SdlPresenter::Present() {
    // Draws in the offscreen mode too, which keeps the text cache ageing there as in a window.
    _impl->Draw();
    // Nobody sees an offscreen frame; a screenshot draws its own.
    if (_impl->mode == Mode::Window)
        SDL_RenderPresent(_impl->renderer);
}

bool SdlPresenter::ShowsWindow() const {
    return _impl->mode == Mode::Window;
}

Result<void> SdlPresenter::SaveScreenshot(const std::string& path) {
    Impl& s = *_impl;
    // Draws afresh because the back buffer's content is undefined once a frame was presented. This
    // also counts as a frame for the text cache.
    s.Draw();
    int w = 0, h = 0;
    // The size is asked of the renderer, as a scaled window's output differs from the virtual
    // screen.
    if (SDL_GetRendererOutputSize(s.renderer, &w, &h) != 0 || w <= 0 || h <= 0) {
        return Result<void>::Fail("cannot read the frame for '" + path + "': " + SDL_GetError());
    }
    std::vector<std::uint8_t> rgb(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 3);
    // RGB24 with a pitch of w * 3 leaves no padding between rows, which is the layout WriteRgb
    // checks for.
    if (SDL_RenderReadPixels(s.renderer, nullptr, SDL_PIXELFORMAT_RGB24, rgb.data(), w * 3) != 0) {
        return Result<void>::Fail("cannot read the frame for '" + path + "': " + SDL_GetError());
    }
    return PngFile::WriteRgb(path, w, h, rgb);
}

// Returns the same source on each call. Events wait in it until somebody polls, and once the
// presenter is gone it stays valid but gets no new ones.
std::shared_ptr<IInputSource> SdlPresenter::MouseInput() const {
    return _impl->mouse;
}

// The reference is valid as long as the presenter lives.
const std::filesystem::path& SdlPresenter::FontPath() const {
    return _impl->fontPath;
}

std::string SdlPresenter::VideoDriver() const {
    // SDL returns null when no video driver is running, and a std::string must not be built from
    // null.
    const char* driver = SDL_GetCurrentVideoDriver();
    return driver != nullptr ? driver : "";
}

}  // namespace Engine
