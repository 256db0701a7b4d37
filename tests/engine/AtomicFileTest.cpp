/*
 * Checks that AtomicFile replaces a file as a whole or not at all. A write goes to a temporary
 * file beside the target, is flushed, is renamed over the target, and then the folder is flushed.
 * The tests make single steps fail through a static hook, kill a real writer process at varying
 * moments, and look at both the target and the leftover files. Temporary files of dead writers are
 * cleared by RemoveStaleTemporaries, whose name rules are checked last.
 */
#include "engine/AtomicFile.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "engine/Log.h"
#include "tests/engine/TempFolder.h"

namespace {

using Engine::AtomicFile;
using Step = AtomicFile::Step;

// The order of directory entries is unspecified, so the result is compared only with lists of at
// most one name.
std::vector<std::string> FilesIn(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (auto& entry : std::filesystem::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    return names;
}

class AtomicFileFaults : public ::testing::Test {
protected:
    // The hook is shared by the whole process, so one left in place would make writes of later
    // tests fail.
    void TearDown() override { AtomicFile::SetFaultHookForTesting(nullptr); }
    EngineTest::TempFolder folder;
};

TEST_F(AtomicFileFaults, WriteReplacesTheFileAndLeavesNothingElse) {
    auto path = folder / "userdata.json";
    ASSERT_TRUE(AtomicFile::Write(path, "first").Ok());
    auto second = AtomicFile::Write(path, "second, longer than the first");
    ASSERT_TRUE(second.Ok()) << second.Error();
    EXPECT_EQ(*AtomicFile::Read(path), "second, longer than the first");
    // The single name shows that no temporary file remained after the two writes.
    EXPECT_EQ(FilesIn(folder.Path()), std::vector<std::string>{"userdata.json"});
    ASSERT_TRUE(AtomicFile::Write(path, "").Ok());
    EXPECT_EQ(*AtomicFile::Read(path), "");
}

TEST_F(AtomicFileFaults, AFailedStepKeepsTheOldFileAndRemovesTheTemporaryOne) {
    struct Case {
        Step step;
        const char* stepText;
    };
    const Case cases[] = {
        {Step::Open, "open temporary file"},
        {Step::Write, "write"},
        {Step::Flush, "flush"},
        {Step::Rename, "rename"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stepText);
        // Without an old file, a failed write must not leave even an empty target behind.
        for (bool hadOldFile : {true, false}) {
            auto path = folder / "prefs.json";
            // The previous round may have left the file in place, so both variants start from an
            // empty folder.
            std::filesystem::remove(path);
            if (hadOldFile) {
                ASSERT_TRUE(AtomicFile::Write(path, "old content").Ok());
            }
            // The hook is asked before a step and makes it fail by returning false. It is set only
            // after the old file was written, since that write would fail too.
            AtomicFile::SetFaultHookForTesting([&](Step step) { return step != c.step; });
            auto result = AtomicFile::Write(path, std::string(100000, 'n'));
            AtomicFile::SetFaultHookForTesting(nullptr);

            ASSERT_FALSE(result.Ok());
            EXPECT_NE(result.Error().find(path.string()), std::string::npos) << result.Error();
            EXPECT_NE(result.Error().find(c.stepText), std::string::npos) << result.Error();
            if (hadOldFile) {
                EXPECT_EQ(*AtomicFile::Read(path), "old content");
                EXPECT_EQ(FilesIn(folder.Path()), std::vector<std::string>{"prefs.json"});
            } else {
                EXPECT_TRUE(FilesIn(folder.Path()).empty());
            }
        }
    }
}

TEST_F(AtomicFileFaults, AFolderFlushFailureIsReportedAfterTheNewContentIsInPlace) {
    auto path = folder / "prefs.json";
    ASSERT_TRUE(AtomicFile::Write(path, "old").Ok());
    // The folder is flushed after the rename, so a failure here comes too late to keep the old
    // file. Callers cannot take an error to mean that the old content is still there.
    AtomicFile::SetFaultHookForTesting([](Step step) { return step != Step::FlushFolder; });
    auto result = AtomicFile::Write(path, "new");
    EXPECT_FALSE(result.Ok());
    EXPECT_NE(result.Error().find("flush folder"), std::string::npos);
    EXPECT_EQ(*AtomicFile::Read(path), "new");
}

TEST_F(AtomicFileFaults, RealSystemErrorsAreReportedWithTheirReason) {
    // The parent folder is not created by Write, so the system's own error text has to come
    // through.
    auto missingFolder = folder / "no-such-folder" / "file.json";
    auto write = AtomicFile::Write(missingFolder, "x");
    ASSERT_FALSE(write.Ok());
    EXPECT_NE(write.Error().find("No such file or directory"), std::string::npos) << write.Error();

    auto read = AtomicFile::Read(folder / "missing.json");
    ASSERT_FALSE(read.Ok());
    EXPECT_NE(read.Error().find("missing.json"), std::string::npos);
}

// A writer killed at any moment leaves the file holding one whole version, never a mix.
TEST(AtomicFileKill, AKilledWriterLeavesEitherTheOldOrTheNewContent) {
    EngineTest::TempFolder folder;
    auto path = folder / "userdata.json";
    // The three versions differ in letter and length (300000, 400000 and 250004 bytes), so a cut
    // or mixed file equals none of them.
    const std::string initial(300000, 'o');
    const std::string versionA(400000, 'a');
    const std::string versionB = std::string(250000, 'b') + "tail";
    ASSERT_TRUE(AtomicFile::Write(path, initial).Ok());

    constexpr int ROUNDS = 30;
    bool sawNewContent = false;
    for (int round = 0; round < ROUNDS; ++round) {
        // The child reports through this pipe: 'R' once when it is ready and 'W' after each
        // finished write.
        int pipeFds[2];
        ASSERT_EQ(::pipe(pipeFds), 0);
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(pipeFds[0]);
            char ready = 'R';
            // The child leaves only through _exit, so it never runs the test framework's shutdown
            // or the parent's destructors. Code 2 stands for a failed write, 3 for a failed
            // report.
            if (::write(pipeFds[1], &ready, 1) != 1)
                ::_exit(3);
            for (int i = 0;; ++i) {
                if (!AtomicFile::Write(path, i % 2 == 0 ? versionA : versionB).Ok())
                    ::_exit(2);
                char done = 'W';
                if (::write(pipeFds[1], &done, 1) != 1)
                    ::_exit(3);
            }
        }
        ::close(pipeFds[1]);
        char signal = 0;
        // Waiting for 'R' makes the delay below count from a running child, not from the fork.
        ASSERT_EQ(::read(pipeFds[0], &signal, 1), 1);
        bool lastRound = round == ROUNDS - 1;
        if (lastRound) {
            // Make sure at least one whole write landed, so the check below means something.
            while (signal != 'W' && ::read(pipeFds[0], &signal, 1) == 1) {
            }
        } else {
            // The delay moves the kill to a different point in the write: 0 in round 0, 397
            // microseconds in round 1, 5955 in round 15, then 352 in round 16.
            std::this_thread::sleep_for(std::chrono::microseconds((round * 397) % 6000));
        }
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ::close(pipeFds[0]);
        // The child must have died from the signal. A normal exit means that a write or report
        // failed, and its code says which.
        ASSERT_TRUE(WIFSIGNALED(status))
            << "the writer failed with exit code " << WEXITSTATUS(status);

        auto content = AtomicFile::Read(path);
        ASSERT_TRUE(content.Ok()) << content.Error();
        // The file is kept from round to round, so the initial content may still be there after
        // early kills.
        bool whole = *content == initial || *content == versionA || *content == versionB;
        ASSERT_TRUE(whole) << "round " << round << ": " << content->size() << " bytes, mixed";
        sawNewContent = sawNewContent || *content != initial;
    }
    EXPECT_TRUE(sawNewContent);
    // Whatever temporary files the killed writers left, the next start removes them all.
    AtomicFile::RemoveStaleTemporaries(path);
    EXPECT_EQ(FilesIn(folder.Path()), std::vector<std::string>{"userdata.json"});
}

TEST_F(AtomicFileFaults, StaleTemporaryFilesAreRemovedByTheirExactNameOnly) {
    const auto path = folder / "userdata.json";
    ASSERT_TRUE(AtomicFile::Write(path, "{}").Ok());
    const std::string gone = "2147483646";  // no process has this pid
    const std::string self = std::to_string(::getpid());
    const std::string parent = std::to_string(::getppid());  // a live writer
    struct Case {
        std::string name;
        bool removed;
    };
    // A name is removed only if it has the leading dot, this target's name, the id of a process
    // that is not running, and a numeric counter at the end. The other cases each break one of
    // these rules or belong to a different file.
    const Case cases[] = {
        {".userdata.json.tmp." + gone + ".0", true},
        {".userdata.json.tmp." + gone + ".17", true},
        {".userdata.json.tmp." + self + ".3", false},
        {".userdata.json.tmp." + parent + ".0", false},
        {".userdata.json.tmp." + gone + ".x", false},
        {".userdata.json.tmp." + gone, false},
        {"userdata.json.tmp." + gone + ".0", false},
        {".playerprefs.json.tmp." + gone + ".0", false},
        {".userdata.json.tmp." + gone + ".0.bak", false},
        {"userdata.json.corrupt-20260101T000000Z", false},
    };
    for (const Case& c : cases)
        ASSERT_TRUE(AtomicFile::Write(folder / c.name, "partial").Ok());
    // The name fits the pattern, but it is a folder, and only files may be removed.
    const auto folderNamedLikeOne = folder / (".userdata.json.tmp." + gone + ".9");
    std::filesystem::create_directory(folderNamedLikeOne);

    Engine::Log::Capture capture;
    EXPECT_EQ(AtomicFile::RemoveStaleTemporaries(path), 2);
    for (const Case& c : cases) {
        EXPECT_EQ(std::filesystem::exists(folder / c.name), !c.removed) << c.name;
        // The quotes matter: the name without a counter is the beginning of a removed one, and
        // without the closing quote it would be found in that file's message.
        EXPECT_EQ(capture.Contains("'" + (folder / c.name).string() + "'", Engine::LogLevel::Info),
                  c.removed)
            << c.name;
    }
    EXPECT_TRUE(std::filesystem::is_directory(folderNamedLikeOne));
    EXPECT_EQ(*AtomicFile::Read(path), "{}");
    // A folder that does not exist counts as nothing to remove, not as a failure.
    EXPECT_EQ(AtomicFile::RemoveStaleTemporaries(folder / "missing" / "userdata.json"), 0);
}

}  // namespace
