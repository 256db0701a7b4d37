/*
 * Reads a field's size and grid from a settings file, checks that the two agree, and turns the
 * blocked cells into boxes. Load runs Read and then Validate, so a caller gets either a consistent
 * map or an error. BlockedBoxes does no checks of its own and relies on that.
 */
#include "battle/field/FieldMapData.h"

#include <cmath>
#include <cstddef>
#include <string>

namespace Quillmoor::InGame {

namespace {

// A JSON object {"x": .., "y": ..} as the settings reader reads records.
struct XY {
    float x = 0;
    float y = 0;
    void Read(Engine::SettingsReader& reader) {
        reader.Field("x", x);
        reader.Field("y", y);
    }
};

std::string Number(float value) {
    // std::to_string writes six decimals, so 7 arrives as "7.000000" and leaves as "7", and 1.5
    // leaves as "1.5". The dot stops the trimming, which is why 10 keeps its zero.
    std::string text = std::to_string(value);
    text.erase(text.find_last_not_of('0') + 1);
    if (!text.empty() && text.back() == '.')
        text.pop_back();
    return text;
}

// How many whole cells of `cell` fit in `length`; -1 when they do not fit exactly.
int CellCount(float length, float cell) {
    // The tolerance absorbs float error in sizes such as 0.1. A length of 13 with cells of 1 gives
    // 13; 7 with cells of 2 gives 3.5 and so -1.
    const float count = length / cell;
    const float rounded = std::round(count);
    return std::fabs(count - rounded) <= 1e-3f ? static_cast<int>(rounded) : -1;
}

}  // namespace

void FieldMapData::Read(Engine::SettingsReader& reader) {
    // Starts from the current values, so whatever the reader leaves unset keeps them, such as the
    // 1 x 1 default cell.
    XY readSize{size.x, size.y};
    XY readCell{cellSize.x, cellSize.y};
    reader.Field("size", readSize);
    reader.Field("cellSize", readCell);
    reader.Field("cells", cells);
    size = {readSize.x, readSize.y};
    cellSize = {readCell.x, readCell.y};
}

Engine::Result<void> FieldMapData::Validate() const {
    // Written as "not above 0" so that NaN fails too; `size.x <= 0` would let it pass.
    if (!(size.x > 0) || !(size.y > 0))
        return Engine::Result<void>::Fail("size must be above 0 (is " + Number(size.x) + " x " +
                                          Number(size.y) + ")");
    if (!(cellSize.x > 0) || !(cellSize.y > 0))
        return Engine::Result<void>::Fail("cellSize must be above 0 (is " + Number(cellSize.x) +
                                          " x " + Number(cellSize.y) + ")");
    // An open field has no grid to match, so its size need not be a multiple of the cell size.
    if (cells.empty())
        return {};
    const int columns = CellCount(size.x, cellSize.x);
    const int rows = CellCount(size.y, cellSize.y);
    if (columns < 0 || rows < 0)
        return Engine::Result<void>::Fail("size " + Number(size.x) + " x " + Number(size.y) +
                                          " is no whole number of cells of " + Number(cellSize.x) +
                                          " x " + Number(cellSize.y));
    if (static_cast<int>(cells.size()) != rows)
        return Engine::Result<void>::Fail("cells has " + std::to_string(cells.size()) +
                                          " rows, the size needs " + std::to_string(rows));
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const std::string& row = cells[i];
        if (static_cast<int>(row.size()) != columns)
            return Engine::Result<void>::Fail("cells row " + std::to_string(i) + " has " +
                                              std::to_string(row.size()) +
                                              " cells, the size needs " + std::to_string(columns));
        const auto bad = row.find_first_not_of(".#");
        if (bad != std::string::npos)
            return Engine::Result<void>::Fail("cells row " + std::to_string(i) + " has the cell '" +
                                              row.substr(bad, 1) + "' (only '.' and '#')");
    }
    return {};
}

std::vector<FieldMapData::BlockedBox> FieldMapData::BlockedBoxes() const {
    std::vector<BlockedBox> boxes;
    const float left = -size.x * 0.5f;
    const float top = size.y * 0.5f;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const std::string& row = cells[i];
        // The half cell moves from the row's edge to its middle: in a 13-high map with cells of 1,
        // row 0 lies at 6.5 - 0.5 = 6.
        const float y = top - (static_cast<float>(i) + 0.5f) * cellSize.y;
        std::size_t j = 0;
        while (j < row.size()) {
            if (row[j] != '#') {
                ++j;
                continue;
            }
            const std::size_t start = j;
            while (j < row.size() && row[j] == '#')
                ++j;
            const auto run = static_cast<float>(j - start);
            // In a 7-wide map, "..##..." has a run of 2 starting at 2, so x = -3.5 + (2 + 1) =
            // -0.5 and the box is 2 wide.
            const float x = left + (static_cast<float>(start) + run * 0.5f) * cellSize.x;
            boxes.push_back({{x, y}, {run * cellSize.x, cellSize.y}});
        }
    }
    return boxes;
}

Engine::Result<FieldMapData> FieldMapData::Load(const std::filesystem::path& file) {
    const std::string name = file.filename().string();
    auto read = Engine::Settings::LoadFile<FieldMapData>(file);
    if (!read)
        return Engine::Result<FieldMapData>::Fail(name + ": " + read.Error());
    if (auto valid = read->Validate(); !valid)
        return Engine::Result<FieldMapData>::Fail(name + ": " + valid.Error());
    return std::move(*read);
}

}  // namespace Quillmoor::InGame
