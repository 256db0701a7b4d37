/*
 * Gathers a row's numbered columns into one JSON array in place, sizing it from the raw text so
 * each folded row gets equal length.
 */
#include "core/data/Datatable.h"

namespace Tamsel::DataControl {

void CoreDatatable::FoldNumberedColumns(const std::string& jsonString, std::string_view name,
                                        std::size_t length, nlohmann::json& jArray) {
    if (!jArray.is_array())
        return;
    // Count the consecutive numbered columns that occur in the text.
    std::size_t count = 0;
    // The closing quote keeps a search for index 1 from matching 10; with indexes 0, 1 and 3
    // present, count is 2 and column 3 stays unfolded.
    while (jsonString.find(std::string("\"") + std::string(name) + std::to_string(count) + "\"") !=
           std::string::npos) {
        ++count;
    }
    const std::size_t rows = std::min(length, jArray.size());
    for (std::size_t r = 0; r < rows; ++r) {
        nlohmann::json& row = jArray[r];
        if (!row.is_object())
            continue;
        nlohmann::json folded = nlohmann::json::array();
        for (std::size_t i = 0; i < count; ++i) {
            const std::string column = std::string(name) + std::to_string(i);
            auto it = row.find(column);
            // A null holds the gap's position, so later values keep their index.
            if (it == row.end() || it->is_null() ||
                (it->is_string() && it->get_ref<const std::string&>().empty())) {
                folded.push_back(nullptr);
            } else {
                folded.push_back(*it);
            }
            // Erasing invalidates the iterator, so the value is copied first.
            if (it != row.end())
                row.erase(it);
        }
        row[std::string(name)] = std::move(folded);
    }
}

}  // namespace Tamsel::DataControl
