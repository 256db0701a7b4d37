// What the fuzz targets share: the libFuzzer entry points every target defines, a check that
// stops the run when a property of a parser does not hold, and a quiet log (a fuzzer feeds
// millions of bad inputs, each of which the game rightly logs).
//
// A target is one file in fuzz/targets/ defining LLVMFuzzerTestOneInput (and, when it needs
// set-up, LLVMFuzzerInitialize); its seeds go in fuzz/corpus/<file name>/ and the inputs it
// once failed on in fuzz/regressions/<file name>/. Nothing else needs to change to add one.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "engine/Log.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

/// Stops the run (a finding) when `condition` is false.
#define QUILLMOOR_FUZZ_CHECK(condition)                                                           \
    do {                                                                                          \
        if (!(condition)) {                                                                       \
            std::fprintf(stderr, "%s:%d: property failed: %s\n", __FILE__, __LINE__, #condition); \
            std::abort();                                                                         \
        }                                                                                         \
    } while (false)

namespace QuillmoorFuzz {

inline std::string_view Text(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

/// Logs nothing below errors, and echoes nothing: the parsers log every bad input.
inline void QuietLog() {
    Engine::Log::SetMinimumLevel(Engine::LogLevel::None);
    Engine::Log::SetEchoToStderr(false);
}

}  // namespace QuillmoorFuzz
