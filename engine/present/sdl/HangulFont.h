// Finds, at run time, a font file that can draw Korean: the game's texts are in Korean and
// English, and a font without Hangul would show empty boxes. Nanum Gothic (the Debian package
// fonts-nanum) is preferred; any other installed font that has the Hangul syllables will do.
//
//   auto font = Engine::HangulFont::Find(Engine::HangulFont::DefaultFolders());
//   if (!font) { Engine::Log::Error(font.Error()); return; }
#pragma once
#include <filesystem>
#include <vector>

#include "engine/Result.h"

namespace Engine {

class HangulFont {
public:
    /// $XDG_DATA_HOME/fonts (else ~/.local/share/fonts), ~/.fonts, then "fonts" under each
    /// of $XDG_DATA_DIRS (else /usr/local/share and /usr/share).
    static std::vector<std::filesystem::path> DefaultFolders();

    /// The best font file under `folders` (searched recursively) that has Hangul and Latin
    /// letters; an error naming the folders and the package to install when none has.
    static Result<std::filesystem::path> Find(const std::vector<std::filesystem::path>& folders);

    /// Whether the font file at `path` draws Hangul syllables and Latin letters.
    static bool HasHangul(const std::filesystem::path& path);
};

}  // namespace Engine
