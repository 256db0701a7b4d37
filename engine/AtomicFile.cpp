/*
 * Replaces a file through a uniquely named temporary beside it, and reads whole files back, using
 * POSIX calls. A write goes through open, write, fsync, close, rename and folder fsync in that
 * order, and a failure up to the rename passes through one lambda that closes the descriptor and
 * deletes the temporary. The temporary's name carries the writer's pid, which lets the cleanup
 * pass tell leftovers of ended processes from files still being written. The fault hook is shared
 * by all threads under a mutex.
 */
#include "engine/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <signal.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <limits>
#include <mutex>
#include <string_view>
#include <vector>

#include "engine/Log.h"

namespace Engine {
namespace {

std::mutex g_hookMutex;
AtomicFile::FaultHook g_hook;
std::atomic<unsigned> g_counter{0};

bool StepAllowed(AtomicFile::Step step) {
    // The lock stays held while the hook runs, so a hook must not itself write through AtomicFile
    // or replace the hook: the mutex is not recursive.
    std::lock_guard lock(g_hookMutex);
    return !g_hook || g_hook(step);
}

std::string Describe(const std::filesystem::path& path, AtomicFile::Step step, int error) {
    std::string text = "Cannot write '" + path.string() + "' (" + AtomicFile::StepName(step) + ")";
    // Zero means the hook refused the step, so there is no system reason to append.
    if (error != 0)
        text += ": " + std::string(std::strerror(error));
    return text;
}

// Writes everything, retrying short writes and interrupted calls.
bool WriteAll(int fd, std::string_view bytes) {
    const char* data = bytes.data();
    size_t left = bytes.size();
    while (left > 0) {
        // With 10 bytes left and 4 accepted, the next pass offers the remaining 6. On a false
        // return errno still holds the cause, which Write reports.
        ssize_t n = ::write(fd, data, left);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        data += n;
        left -= static_cast<size_t>(n);
    }
    return true;
}

}  // namespace

const char* AtomicFile::StepName(Step step) {
    switch (step) {
        case Step::Open:
            return "open temporary file";
        case Step::Write:
            return "write";
        case Step::Flush:
            return "flush";
        case Step::Rename:
            return "rename";
        case Step::FlushFolder:
            return "flush folder";
    }
    return "?";
}

void AtomicFile::SetFaultHookForTesting(FaultHook hook) {
    std::lock_guard lock(g_hookMutex);
    g_hook = std::move(hook);
}

namespace {

// The temporary name of a write of `file`: ".<file>.tmp.<pid>.<counter>".
std::string TempPrefix(const std::filesystem::path& file) {
    return "." + file.filename().string() + ".tmp.";
}

bool AllDigits(std::string_view text) {
    // At most 18 digits always fit in a long long, so the later std::stoll cannot throw.
    return !text.empty() && text.size() <= 18 &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The writer's pid when `name` is exactly a temporary name of `prefix`, else -1.
long long WriterOf(std::string_view name, std::string_view prefix) {
    if (!name.starts_with(prefix))
        return -1;
    // With the prefix ".a.json.tmp.", the name ".a.json.tmp.412.7" leaves "412.7" and yields 412;
    // "412.7.1" is rejected because "7.1" is not all digits.
    std::string_view rest = name.substr(prefix.size());
    const std::size_t dot = rest.find('.');
    if (dot == std::string_view::npos || !AllDigits(rest.substr(0, dot)) ||
        !AllDigits(rest.substr(dot + 1)))
        return -1;
    return std::stoll(std::string(rest.substr(0, dot)));
}

bool ProcessRuns(long long pid) {
    // kill() treats zero and negative pids as process groups, and a value beyond pid_t would
    // change in the cast.
    if (pid <= 0 || pid > std::numeric_limits<pid_t>::max())
        return false;
    // Signal 0 delivers nothing and only tests for existence. EPERM means the process exists but
    // may not be signalled, so it counts as running.
    return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
}

}  // namespace

int AtomicFile::RemoveStaleTemporaries(const std::filesystem::path& path) {
    std::filesystem::path folder = path.parent_path();
    if (folder.empty())
        folder = ".";
    const std::string prefix = TempPrefix(path);
    std::vector<std::filesystem::path> stale;
    std::error_code error;
    // The error_code overloads keep a missing or unreadable folder from throwing; the walk just
    // ends.
    for (auto it = std::filesystem::directory_iterator(folder, error);
         !error && it != std::filesystem::directory_iterator(); it.increment(error)) {
        const long long pid = WriterOf(it->path().filename().string(), prefix);
        std::error_code typeError;
        // A leftover whose pid now belongs to another running process is kept as well, until a
        // later call finds that pid free.
        if (pid < 0 || !it->is_regular_file(typeError) || pid == ::getpid() || ProcessRuns(pid))
            continue;
        // Deletion waits until the walk is over, because changing a folder during iteration leaves
        // unspecified what the iterator still reports.
        stale.push_back(it->path());
    }
    int removed = 0;
    for (const auto& file : stale) {
        std::error_code removeError;
        // A file that is already gone gives false without an error, so it is neither counted nor
        // logged.
        if (std::filesystem::remove(file, removeError)) {
            ++removed;
            Log::Info("[ AtomicFile ] removed '" + file.string() +
                      "', left by a write that was interrupted");
        } else if (removeError) {
            Log::Warning("[ AtomicFile ] cannot remove the stale temporary file '" + file.string() +
                         "': " + removeError.message());
        }
    }
    return removed;
}

Result<void> AtomicFile::Write(const std::filesystem::path& path, std::string_view bytes) {
    std::filesystem::path folder = path.parent_path();
    if (folder.empty())
        folder = ".";
    // Unique per process and call, so two writers never share a temporary file.
    std::string tempName = TempPrefix(path);
    tempName += std::to_string(::getpid());
    tempName += ".";
    tempName += std::to_string(g_counter.fetch_add(1));
    std::filesystem::path temp = folder / tempName;

    // errno arrives by value, so the close and remove below cannot overwrite it. An fd of -1 means
    // there is nothing to close.
    auto fail = [&](Step step, int error, int fd) -> Result<void> {
        if (fd >= 0)
            ::close(fd);
        std::error_code ignored;
        std::filesystem::remove(temp, ignored);
        return Result<void>::Fail(Describe(path, step, error));
    };

    if (!StepAllowed(Step::Open))
        return fail(Step::Open, 0, -1);
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0)
        return fail(Step::Open, errno, -1);

    if (!StepAllowed(Step::Write)) {
        // Leave a partial file behind first, as a real mid-write failure would.
        WriteAll(fd, bytes.substr(0, bytes.size() / 2));
        return fail(Step::Write, 0, fd);
    }
    if (!WriteAll(fd, bytes))
        return fail(Step::Write, errno, fd);

    if (!StepAllowed(Step::Flush))
        return fail(Step::Flush, 0, fd);
    // The data must reach the disk before the rename; otherwise a crash could leave the target
    // name on incomplete content.
    if (::fsync(fd) != 0)
        return fail(Step::Flush, errno, fd);
    // The descriptor is not closed a second time after a failed close, since its number may
    // already belong to another thread's file.
    if (::close(fd) != 0)
        return fail(Step::Flush, errno, -1);

    if (!StepAllowed(Step::Rename))
        return fail(Step::Rename, 0, -1);
    if (::rename(temp.c_str(), path.c_str()) != 0)
        return fail(Step::Rename, errno, -1);

    // The new name is in place; flushing the folder makes the rename itself durable. A failure
    // here cannot undo the rename, so it is reported but the file already holds the new bytes.
    if (!StepAllowed(Step::FlushFolder)) {
        // The cleanup lambda is bypassed from here on, as the temporary name no longer exists.
        return Result<void>::Fail(Describe(path, Step::FlushFolder, 0));
    }
    int dirFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd < 0)
        return Result<void>::Fail(Describe(path, Step::FlushFolder, errno));
    int syncResult = ::fsync(dirFd);
    // Saved first because close may change errno.
    int syncError = errno;
    ::close(dirFd);
    if (syncResult != 0)
        return Result<void>::Fail(Describe(path, Step::FlushFolder, syncError));
    return Ok();
}

Result<std::string> AtomicFile::Read(const std::filesystem::path& path) {
    auto fail = [&](int error) {
        return Result<std::string>::Fail("Cannot read '" + path.string() +
                                         "': " + std::strerror(error));
    };
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return fail(errno);
    std::string content;
    char buffer[65536];
    for (;;) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            int error = errno;  // a folder fails here, with EISDIR
            ::close(fd);
            return fail(error);
        }
        // Zero marks the end of the file, so an empty file succeeds with an empty string.
        if (n == 0)
            break;
        content.append(buffer, static_cast<size_t>(n));
    }
    ::close(fd);
    return content;
}

}  // namespace Engine
