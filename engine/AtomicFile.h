// Writes player data so that a crash, a kill or a full disk never leaves a half-written file:
// the bytes go to a temporary file in the same folder, are flushed to disk, and the temporary
// file is renamed over the target, after which the folder itself is flushed. A reader sees
// either the old content or the new, never a mix.
//
//   if (auto r = Engine::AtomicFile::Write(folder / "userdata.json", text); !r)
//       Engine::Log::Error(r.Error());
#pragma once
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "engine/Result.h"

namespace Engine {

class AtomicFile {
public:
    /// The steps of a write, in order; a fault hook may fail any of them.
    enum class Step { Open, Write, Flush, Rename, FlushFolder };

    /// Replaces `path` with `bytes`. On failure the old file is untouched, the temporary file
    /// is removed and the error names the file and the failing step.
    static Result<void> Write(const std::filesystem::path& path, std::string_view bytes);

    /// Removes what writes of `path` left behind when their process was killed or crashed
    /// mid-write: the temporary files beside it, by their exact naming, of processes no longer
    /// running (never another file, nor a live writer's). Logs each; returns how many went.
    static int RemoveStaleTemporaries(const std::filesystem::path& path);

    /// Reads a whole file; a missing or unreadable file is an error naming it.
    static Result<std::string> Read(const std::filesystem::path& path);

    /// Test hook: called before each step on the writing thread; returning false makes that
    /// step fail as if the system call had. Pass nullptr to remove it.
    using FaultHook = std::function<bool(Step)>;
    static void SetFaultHookForTesting(FaultHook hook);

    static const char* StepName(Step step);
};

}  // namespace Engine
