// Checks authored sheet tables (plain JSON, one file per row class) against their row classes
// before they are packed: unknown columns, values of the wrong type, unknown enumeration values,
// repeated ids, and array cells the reader would read differently than they look (negative
// integers, exponent floats, words split at spaces, stray characters).
#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "core/data/RowRegistry.h"

namespace Quillmoor::Tools {

struct SheetProblem {
    std::string Table;    // the file name, e.g. "StageData.json"
    std::size_t Row = 0;  // 1-based; 0 for the whole table
    std::string Id;       // the row's ID as written, when it has one
    std::string Column;
    std::string Message;

    /// "StageData.json: row 3 (ID 7), column 'WaveType': unknown WaveType value \"Mega\""
    std::string ToString() const;
};

class SheetValidator {
public:
    explicit SheetValidator(const Tamsel::DataControl::RowRegistry& registry =
                                Tamsel::DataControl::RowRegistry::Default());

    /// Checks the JSON text of table `name` (the row class's asset name); no problems means it
    /// loads and reads as it is written.
    std::vector<SheetProblem> ValidateTable(std::string_view name, std::string_view jsonText) const;

    /// Checks one brace-form array cell of a column; empty when it is sound.
    static std::string CheckBraceCell(const Tamsel::DataControl::ColumnInfo& column,
                                      std::string_view text);

private:
    const Tamsel::DataControl::RowRegistry& _registry;
};

}  // namespace Quillmoor::Tools
