// The scripted input file (quillmoor --script FILE): any text parses into a bounded list of
// events in time order, or into an error naming its line.
#include "engine/input/ScriptedInputSource.h"
#include "fuzz/FuzzSupport.h"

using Engine::ScriptedInputSource;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    QuillmoorFuzz::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto parsed = ScriptedInputSource::Parse(QuillmoorFuzz::Text(data, size));
    if (!parsed) {
        QUILLMOOR_FUZZ_CHECK(parsed.Error().find("input script line ") == 0);
        return 0;
    }
    const auto& events = parsed->Events();
    QUILLMOOR_FUZZ_CHECK(events.size() <= ScriptedInputSource::MAX_EVENTS + 2);
    for (std::size_t i = 1; i < events.size(); ++i)
        QUILLMOOR_FUZZ_CHECK(events[i - 1].time <= events[i].time);
    // Played to its end in nine polls, each event exactly once.
    std::vector<Engine::PointerEvent> out;
    const double end = events.empty() ? 0.0 : events.back().time;
    for (int i = 0; i <= 8; ++i)
        parsed->Poll(end * i / 8.0, out);
    QUILLMOOR_FUZZ_CHECK(parsed->Finished());
    QUILLMOOR_FUZZ_CHECK(out.size() == events.size());
    return 0;
}
