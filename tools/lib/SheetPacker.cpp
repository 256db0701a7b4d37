/*
 * Converts tables in both directions between a folder of JSON files and a folder of packed ones.
 * Pack reads all sources into memory, checks them together, and only then encodes and writes;
 * removing leftover packed files comes last. Validate goes through the same ReadFolder and Check,
 * so what it reports is what stops Pack. File and codec failures come back as errors, while
 * problems in the tables are entries in a successful report.
 */
#include "tools/lib/SheetPacker.h"

#include <algorithm>
#include <set>

#include <nlohmann/json.hpp>

#include "core/data/DataLoader.h"
#include "engine/AtomicFile.h"
#include "tools/lib/ContentValidator.h"

namespace Quillmoor::Tools {
namespace {

namespace fs = std::filesystem;
using Tamsel::DataControl::TABLE_FILE_EXTENSION;

// Lists regular files directly in the folder, not in subfolders; the extension includes its dot.
// The sort is needed because a directory is listed in no fixed order, and the order here becomes
// that of the reports.
Engine::Result<std::vector<fs::path>> FilesWithExtension(const fs::path& folder,
                                                         std::string_view extension) {
    std::error_code error;
    if (!fs::is_directory(folder, error))
        return Engine::Error{std::string("'") + folder.string() + "' is not a folder"};
    std::vector<fs::path> files;
    // A failing step ends the loop through the error code, and the check after the loop tells that
    // apart from reaching the end.
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        if (it->is_regular_file(error) && it->path().extension() == extension)
            files.push_back(it->path());
    }
    if (error)
        return Engine::Error{std::string("cannot list '") + folder.string() +
                             "': " + error.message()};
    std::sort(files.begin(), files.end());
    return files;
}

}  // namespace

// Only a reference is kept, so the registry must outlive the packer.
SheetPacker::SheetPacker(const Tamsel::DataControl::RowRegistry& registry) : _registry(registry) {}

Engine::Result<std::vector<SheetSource>> SheetPacker::ReadFolder(const fs::path& folder) {
    auto files = FilesWithExtension(folder, ".json");
    if (!files)
        return Engine::Error{files.Error()};
    std::vector<SheetSource> sources;
    for (const fs::path& file : *files) {
        auto text = Engine::AtomicFile::Read(file);
        // One unreadable file fails the whole read. With a partial list, Pack would take the
        // absent table's packed file for a leftover and remove it.
        if (!text)
            return Engine::Error{text.Error()};
        sources.push_back({file.stem().string(), file, std::move(text).Value()});
    }
    return sources;
}

ValidationReport SheetPacker::Check(const std::vector<SheetSource>& sources) const {
    SheetValidator validator(_registry);
    ValidationReport report;
    for (const SheetSource& source : sources) {
        auto found = validator.ValidateTable(source.Name, source.Text);
        report.Problems.insert(report.Problems.end(), found.begin(), found.end());
    }
    // MissingTables stays empty on this return, so an empty list says nothing about completeness
    // while there are problems.
    if (!report.Problems.empty())
        return report;
    // Ids across tables are checked only once every table reads as it is written.
    ContentReport content = ContentValidator::Validate(sources);
    report.Problems = std::move(content.Problems);
    report.MissingTables = std::move(content.MissingTables);
    return report;
}

Engine::Result<ValidationReport> SheetPacker::Validate(const fs::path& sheets) const {
    auto sources = ReadFolder(sheets);
    if (!sources)
        return Engine::Error{sources.Error()};
    return Check(*sources);
}

// The ordered type keeps the members in their written order, where plain json would sort them: {
// "ID": 1, "A": 2 } becomes {"ID":1,"A":2}. The parse throws on text that is not JSON; Pack calls
// this only for tables that have passed Check.
std::string SheetPacker::PackedText(const std::string& authored) {
    return nlohmann::ordered_json::parse(authored).dump();
}

Engine::Result<PackReport> SheetPacker::Pack(const fs::path& sheets, const fs::path& out,
                                             const Tamsel::Zqv::BytesController::Key& key) const {
    auto sources = ReadFolder(sheets);
    if (!sources)
        return Engine::Error{sources.Error()};
    PackReport report;
    ValidationReport checked = Check(*sources);
    report.Problems = std::move(checked.Problems);
    report.MissingTables = std::move(checked.MissingTables);
    // This is a successful result, so a caller has to look at Problems to learn that no table was
    // packed.
    if (!report.Problems.empty())
        return report;

    std::error_code error;
    fs::create_directories(out, error);
    if (error)
        return Engine::Error{std::string("cannot create '") + out.string() +
                             "': " + error.message()};
    // Targets and the later listing are both built from `out`, so the same file gives equal paths
    // in both.
    std::set<fs::path> kept;
    for (const SheetSource& source : *sources) {
        // A failure from here on leaves the tables already written in place and returns before any
        // leftover is removed.
        auto packed = Tamsel::Zqv::BytesController::PackTable(PackedText(source.Text), key);
        if (!packed)
            return Engine::Error{source.Name + ": " + packed.Error()};
        const fs::path target = out / (source.Name + std::string(TABLE_FILE_EXTENSION));
        kept.insert(target);
        // The file functions work on strings, so the bytes are copied into one for both the
        // comparison and the write. A target that cannot be read, such as one that does not exist
        // yet, counts as changed.
        const std::string bytes(packed->begin(), packed->end());
        // Leave an identical file alone, so the build does not see a change.
        if (auto existing = Engine::AtomicFile::Read(target); existing && *existing == bytes) {
            report.Unchanged.push_back(source.Name);
            continue;
        }
        if (auto written = Engine::AtomicFile::Write(target, bytes); !written)
            return Engine::Error{written.Error()};
        report.Written.push_back(source.Name);
    }
    // Only files with the packed extension are candidates for removal; anything else in the folder
    // stays.
    auto stale = FilesWithExtension(out, TABLE_FILE_EXTENSION);
    if (!stale)
        return Engine::Error{stale.Error()};
    for (const fs::path& file : *stale) {
        if (kept.count(file) != 0)
            continue;
        fs::remove(file, error);
        if (error)
            return Engine::Error{std::string("cannot remove '") + file.string() +
                                 "': " + error.message()};
        report.Removed.push_back(file.stem().string());
    }
    return report;
}

// Tables are written one at a time, so an error leaves the earlier ones in `out`. Unlike Pack,
// this removes no file that lacks a counterpart.
Engine::Result<std::vector<std::string>> SheetPacker::Unpack(
    const fs::path& packed, const fs::path& out, const Tamsel::Zqv::BytesController::Key& key) {
    auto files = FilesWithExtension(packed, TABLE_FILE_EXTENSION);
    if (!files)
        return Engine::Error{files.Error()};
    std::error_code error;
    fs::create_directories(out, error);
    if (error)
        return Engine::Error{std::string("cannot create '") + out.string() +
                             "': " + error.message()};
    std::vector<std::string> names;
    for (const fs::path& file : *files) {
        const std::string name = file.stem().string();
        auto bytes = Engine::AtomicFile::Read(file);
        if (!bytes)
            return Engine::Error{bytes.Error()};
        auto text = Tamsel::Zqv::BytesController::DecompressTable(
            {reinterpret_cast<const std::uint8_t*>(bytes->data()), bytes->size()}, key);
        if (!text)
            return Engine::Error{name + ": " + text.Error()};
        // The ordered type keeps the member order of the packed text.
        auto json = nlohmann::ordered_json::parse(*text, nullptr, false);
        if (json.is_discarded())
            return Engine::Error{name + ": the table is not valid JSON"};
        if (auto written = Engine::AtomicFile::Write(out / (name + ".json"), json.dump(2) + "\n");
            !written) {
            return Engine::Error{written.Error()};
        }
        names.push_back(name);
    }
    return names;
}

}  // namespace Quillmoor::Tools
