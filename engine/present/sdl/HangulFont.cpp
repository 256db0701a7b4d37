/*
 * Walks the given folders for font files, sorts them by what their names promise, and opens them
 * in that order until one proves to hold the needed letters. The name decides just the order; the
 * glyph test decides the result, so an oddly named font can still be chosen. SDL_ttf is started
 * here when it is not running yet, and stopped again in that case alone. Missing folders are
 * passed over.
 */
#include "engine/present/sdl/HangulFont.h"

#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <string>
#include <system_error>

namespace Engine {

namespace {

// The lambda takes an unsigned char because std::tolower is undefined for negative values, which
// bytes of non-ASCII names may be where char is signed.
std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

bool IsFontFile(const std::filesystem::path& path) {
    std::string ext = Lower(path.extension().string());
    return ext == ".ttf" || ext == ".otf" || ext == ".ttc";
}

bool Contains(const std::string& text, std::initializer_list<const char*> parts) {
    return std::any_of(parts.begin(), parts.end(),
                       [&](const char* p) { return text.find(p) != std::string::npos; });
}

// Lower ranks are tried first: the plain Nanum Gothic, other regular Nanum faces, other
// Nanum faces, fonts whose names suggest Korean, then everything else.
int Rank(const std::filesystem::path& path) {
    // "NanumGothicBold.ttf" is lowered, counts as styled through "bold" and gets 2;
    // "NotoSansCJK-Regular.ttc" matches "cjk" unstyled and gets 3.
    std::string name = Lower(path.filename().string());
    bool styled = Contains(name, {"bold", "coding", "extra", "light", "heavy", "italic"});
    if (name == "nanumgothic.ttf")
        return 0;
    if (Contains(name, {"nanum"}))
        return styled ? 2 : 1;
    if (Contains(name, {"cjk", "kr", "korean", "hangul", "gothic", "dotum", "gulim", "batang",
                        "baekmuk", "unfonts"})) {
        return styled ? 4 : 3;
    }
    return 5;
}

// SDL_ttf may or may not be running (the presenter starts it); a lookup must not stop it.
class TtfSession {
public:
    // The test of TTF_WasInit comes first, so a library that already runs is not started again and
    // _started stays false.
    TtfSession() : _started(TTF_WasInit() == 0 && TTF_Init() == 0) {}
    ~TtfSession() {
        if (_started)
            TTF_Quit();
    }
    // A copy would call TTF_Quit a second time for one start.
    TtfSession(const TtfSession&) = delete;
    TtfSession& operator=(const TtfSession&) = delete;
    bool Ready() const { return TTF_WasInit() != 0; }

private:
    bool _started;
};

}  // namespace

std::vector<std::filesystem::path> HangulFont::DefaultFolders() {
    std::vector<std::filesystem::path> folders;
    const char* home = std::getenv("HOME");
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    // A variable set to nothing counts as unset.
    if (dataHome != nullptr && *dataHome != '\0') {
        folders.emplace_back(std::filesystem::path(dataHome) / "fonts");
    } else if (home != nullptr && *home != '\0') {
        folders.emplace_back(std::filesystem::path(home) / ".local/share/fonts");
    }
    if (home != nullptr && *home != '\0')
        folders.emplace_back(std::filesystem::path(home) / ".fonts");
    const char* dataDirs = std::getenv("XDG_DATA_DIRS");
    std::string dirs =
        dataDirs != nullptr && *dataDirs != '\0' ? dataDirs : "/usr/local/share:/usr/share";
    std::size_t start = 0;
    // Splits at colons and skips empty pieces: "/a::/b" gives /a/fonts and /b/fonts. The last
    // piece ends at dirs.size(), which puts start one past it and ends the loop.
    while (start <= dirs.size()) {
        std::size_t end = dirs.find(':', start);
        if (end == std::string::npos)
            end = dirs.size();
        if (end > start)
            folders.emplace_back(std::filesystem::path(dirs.substr(start, end - start)) / "fonts");
        start = end + 1;
    }
    return folders;
}

bool HangulFont::HasHangul(const std::filesystem::path& path) {
    // Has a session of its own so it also works when called alone; inside Find it joins the one
    // already running.
    TtfSession ttf;
    if (!ttf.Ready())
        return false;
    TTF_Font* font = TTF_OpenFont(path.c_str(), 16);
    if (font == nullptr)
        return false;
    // 가, 한, 글 and a Latin letter: the texts mix both scripts.
    bool ok = TTF_GlyphIsProvided32(font, 0xAC00) && TTF_GlyphIsProvided32(font, 0xD55C) &&
              TTF_GlyphIsProvided32(font, 0xAE00) && TTF_GlyphIsProvided32(font, 'A');
    TTF_CloseFont(font);
    return ok;
}

Result<std::filesystem::path> HangulFont::Find(const std::vector<std::filesystem::path>& folders) {
    std::vector<std::filesystem::path> candidates;
    for (const std::filesystem::path& folder : folders) {
        std::error_code error;
        if (!std::filesystem::is_directory(folder, error))
            continue;
        auto options = std::filesystem::directory_options::skip_permission_denied |
                       std::filesystem::directory_options::follow_directory_symlink;
        std::filesystem::recursive_directory_iterator it(folder, options, error), end;
        // Just a failed open or step ends the walk of a folder, keeping the fonts found so far:
        // what is_regular_file leaves in error is overwritten by the increment before the
        // condition reads it.
        for (; !error && it != end; it.increment(error)) {
            if (IsFontFile(it->path()) && it->is_regular_file(error))
                candidates.push_back(it->path());
        }
    }
    // Equal ranks fall back to the path, so the choice does not depend on the order in which the
    // file system lists entries.
    std::stable_sort(candidates.begin(), candidates.end(), [](const auto& a, const auto& b) {
        int ra = Rank(a), rb = Rank(b);
        return ra != rb ? ra < rb : a < b;
    });
    // Held until Find returns, so the HasHangul calls below do not start and stop the library for
    // each candidate.
    TtfSession ttf;
    if (!ttf.Ready()) {
        return Result<std::filesystem::path>::Fail(std::string("cannot start the font library: ") +
                                                   TTF_GetError());
    }
    for (const std::filesystem::path& path : candidates) {
        if (HasHangul(path))
            return path;
    }
    std::string searched;
    for (const std::filesystem::path& folder : folders) {
        searched += (searched.empty() ? "" : ", ") + folder.string();
    }
    return Result<std::filesystem::path>::Fail(
        "no font with Hangul was found (searched " + std::to_string(candidates.size()) +
        " font files in: " + (searched.empty() ? "no folders" : searched) +
        "); install a Korean font, for example the Debian package fonts-nanum");
}

}  // namespace Engine
