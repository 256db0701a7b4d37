/*
 * Turns the arguments after the program name into option values and holds the help text. Parse
 * walks the arguments once from left to right, and the first one it cannot accept ends it with a
 * message for the user. Options may come in any order and a repeated one overwrites the earlier
 * value, so the rule that ties two options together is checked only after the loop.
 */
#include "app/CommandLine.h"

#include <charconv>
#include <limits>

namespace Quillmoor {
namespace {

template <typename T>
bool ParseNumber(std::string_view text, T& out) {
    // from_chars accepts a minus for signed types, so without this test "-5" would become a
    // negative frame count.
    if (text.empty() || text.front() == '+' || text.front() == '-')
        return false;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    // The whole text must be used up: "10x" parses as 10 but stops at the 'x' and is refused. A
    // number too large for T sets the error instead.
    return error == std::errc() && end == text.data() + text.size();
}

}  // namespace

const char* CommandLine::Usage() {
    return "Usage: quillmoor [options]\n"
           "  --headless        run on fixed 1/60 s steps, without a window, as fast as possible\n"
           "  --frames N        quit after N frames (default: run until quit)\n"
           "  --seed N          seed of the gameplay random source\n"
           "  --data-dir DIR    folder for saved data (default: $XDG_DATA_HOME/quillmoor)\n"
           "  --script FILE     play timed pointer input from FILE\n"
           "  --screenshot FILE after the frames of --frames, write the picture to FILE as PNG\n"
           "                    and exit (drawn offscreen: no display needed)\n"
           "  --verbose         log everything, including verbose messages\n"
           "  --help            show this help and exit\n";
}

Engine::Result<CommandLine> CommandLine::Parse(std::span<const std::string_view> args) {
    using R = Engine::Result<CommandLine>;
    CommandLine out;
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string_view arg = args[i];
        std::string_view name = arg;
        std::optional<std::string_view> inlineValue;
        // Only the first '=' splits, so "--script=a=b" gives the name "--script" and the value
        // "a=b".
        if (std::size_t eq = arg.find('='); arg.starts_with("--") && eq != std::string_view::npos) {
            name = arg.substr(0, eq);
            inlineValue = arg.substr(eq + 1);
        }
        // A switch given a value, as in "--headless=1", fails this test and falls through to the
        // unknown-option error.
        auto flag = [&]() -> bool { return !inlineValue.has_value(); };
        auto value = [&]() -> std::optional<std::string_view> {
            if (inlineValue)
                return inlineValue;
            if (i + 1 >= args.size())
                return std::nullopt;
            // Moving i on keeps the loop from reading the value as an option. The next argument is
            // taken whatever it looks like: "--script --verbose" makes "--verbose" the path.
            return args[++i];
        };

        if (name == "--headless" && flag()) {
            out.headless = true;
        } else if (name == "--verbose" && flag()) {
            out.verbose = true;
        } else if ((name == "--help" || name == "-h") && flag()) {
            out.help = true;
        } else if (name == "--frames") {
            auto v = value();
            int frames = 0;
            if (!v || !ParseNumber(*v, frames)) {
                return R::Fail("--frames needs a whole number of frames, 0 or more");
            }
            out.frames = frames;
        } else if (name == "--seed") {
            auto v = value();
            std::uint64_t seed = 0;
            if (!v || !ParseNumber(*v, seed)) {
                return R::Fail("--seed needs a whole number from 0 to " +
                               std::to_string(std::numeric_limits<std::uint64_t>::max()));
            }
            out.seed = seed;
        } else if (name == "--data-dir" || name == "--script" || name == "--screenshot") {
            auto v = value();
            // "--script=" yields a value that is present but empty, hence the second test.
            if (!v || v->empty())
                return R::Fail(std::string(name) + " needs a path");
            auto& target = name == "--data-dir" ? out.dataDir
                           : name == "--script" ? out.script
                                                : out.screenshot;
            target = std::string(*v);
        } else if (arg.starts_with("-")) {
            return R::Fail("unknown option '" + std::string(arg) + "'");
        } else {
            return R::Fail("unexpected argument '" + std::string(arg) + "'");
        }
    }
    // This tests whether --frames was given, not its number, so "--frames 0" satisfies it.
    if (out.screenshot && !out.frames)
        return R::Fail("--screenshot needs --frames N, the number of frames to run first");
    return out;
}

}  // namespace Quillmoor
