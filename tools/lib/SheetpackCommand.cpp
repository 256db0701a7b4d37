/*
 * Turns the command-line words into one pack, unpack or validate run and maps the outcome to an
 * exit status. Parse rejects malformed input first, so the code after it indexes the paths without
 * further checks. Validate finishes before any key is read, while pack and unpack share the key
 * loading and then part ways. Success summaries go to the output stream; usage, failures, problem
 * lists and the skipped-checks note go to the error stream.
 */
#include "tools/lib/SheetpackCommand.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/data/TableKey.h"
#include "tools/lib/FieldFileCheck.h"
#include "tools/lib/SheetPacker.h"

namespace Quillmoor::Tools {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view USAGE =
    "usage: sheetpack pack SHEETS OUT [--key-file FILE]\n"
    "       sheetpack unpack PACKED OUT [--key-file FILE]\n"
    "       sheetpack validate SHEETS\n";

struct Arguments {
    std::string command;
    std::vector<std::string> paths;
    std::optional<std::string> keyFile;
};

std::optional<Arguments> Parse(std::span<const std::string_view> args) {
    if (args.empty())
        return std::nullopt;
    Arguments parsed;
    parsed.command = args[0];
    // Options and paths may come in any order. The word after --key-file is taken as its value
    // even if it starts with "--", and a repeated option keeps the last value.
    for (std::size_t i = 1; i < args.size(); ++i) {
        if (args[i] == "--key-file") {
            if (i + 1 >= args.size())
                return std::nullopt;
            parsed.keyFile = std::string(args[++i]);
        } else if (args[i].starts_with("--")) {
            return std::nullopt;
        } else {
            parsed.paths.emplace_back(args[i]);
        }
    }
    // An unknown command also gets 2 here, but the name test below rejects it. Validate refuses a
    // key file rather than ignoring it.
    const std::size_t wanted = parsed.command == "validate" ? 1 : 2;
    if ((parsed.command != "pack" && parsed.command != "unpack" && parsed.command != "validate") ||
        parsed.paths.size() != wanted || (parsed.command == "validate" && parsed.keyFile)) {
        return std::nullopt;
    }
    return parsed;
}

// A folder without every table (a sample) passes its own checks only; say so.
void NoteUnchecked(const std::vector<std::string>& missing, std::ostream& err) {
    if (missing.empty())
        return;
    err << "sheetpack: cross-table checks skipped, the folder has no";
    for (std::size_t i = 0; i < missing.size(); ++i)
        err << (i == 0 ? " " : ", ") << missing[i];
    err << "\n";
}

// Returns the exit status itself, so callers can end with it; they call it only with a non-empty
// list.
int Report(const std::vector<SheetProblem>& problems, std::ostream& err) {
    for (const SheetProblem& p : problems)
        err << p.ToString() << "\n";
    err << problems.size() << (problems.size() == 1 ? " problem" : " problems") << " found\n";
    return 1;
}

}  // namespace

int RunSheetpack(std::span<const std::string_view> args, std::ostream& out, std::ostream& err) {
    auto parsed = Parse(args);
    if (!parsed) {
        err << USAGE;
        return 2;
    }
    const fs::path input = parsed->paths[0];
    SheetPacker packer;

    if (parsed->command == "validate") {
        auto checked = packer.Validate(input);
        if (!checked) {
            err << "sheetpack: " << checked.Error() << "\n";
            return 1;
        }
        auto problems = checked->Problems;
        // Field file problems join the table problems, so one run lists both kinds.
        for (auto& problem : FieldFileCheck::Check(input))
            problems.push_back(std::move(problem));
        if (!problems.empty())
            return Report(problems, err);
        out << "all tables in " << input.string() << " are valid\n";
        // Skipped cross-table checks are only a note: the status stays 0.
        NoteUnchecked(checked->MissingTables, err);
        return 0;
    }

    // For a bare input such as "sheets" the parent path is empty, giving a "settings" folder
    // relative to the working directory.
    const fs::path keyFile = parsed->keyFile
                                 ? fs::path(*parsed->keyFile)
                                 : input.parent_path() / "settings" / Tamsel::Zqv::TABLE_KEY_FILE;
    auto key = Tamsel::Zqv::LoadTableKeyFile(keyFile);
    if (!key) {
        err << "sheetpack: " << key.Error() << "\n";
        return 1;
    }
    // Parse guarantees a second path for pack and unpack.
    const fs::path output = parsed->paths[1];

    if (parsed->command == "pack") {
        auto report = packer.Pack(input, output, *key);
        if (!report) {
            err << "sheetpack: " << report.Error() << "\n";
            return 1;
        }
        if (!report->Problems.empty())
            return Report(report->Problems, err);
        out << "packed " << report->Written.size() << " changed and " << report->Unchanged.size()
            << " unchanged tables into " << output.string();
        if (!report->Removed.empty())
            out << ", removed " << report->Removed.size() << " stale";
        out << "\n";
        NoteUnchecked(report->MissingTables, err);
        return 0;
    }

    // Only unpack gets here, since Parse admits no other command.
    auto names = SheetPacker::Unpack(input, output, *key);
    if (!names) {
        err << "sheetpack: " << names.Error() << "\n";
        return 1;
    }
    out << "unpacked " << names->size() << " tables into " << output.string() << "\n";
    return 0;
}

}  // namespace Quillmoor::Tools
