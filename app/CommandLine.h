// The options of the `quillmoor` executable:
//
//   quillmoor [--headless] [--frames N] [--seed N] [--data-dir DIR] [--script FILE]
//             [--screenshot FILE] [--verbose] [--help]
//
// Each option taking a value accepts "--name value" and "--name=value".
#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/Result.h"

namespace Quillmoor {

struct CommandLine {
    /// Fixed 1/60 s steps as fast as possible; otherwise the wall clock paces the frames.
    bool headless = false;
    /// Frames to run before quitting; unset: until the application quits.
    std::optional<int> frames;
    std::optional<std::uint64_t> seed;
    std::optional<std::string> dataDir;
    /// Timed pointer input to play.
    std::optional<std::string> script;
    /// After the frames of `frames`, the picture is written here as PNG (drawn offscreen, so
    /// no display is needed); requires `frames`.
    std::optional<std::string> screenshot;
    bool verbose = false;
    bool help = false;

    static Engine::Result<CommandLine> Parse(std::span<const std::string_view> args);
    static const char* Usage();
};

}  // namespace Quillmoor
