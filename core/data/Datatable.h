// Bases of every row class of the sheet tables. A row class derives from `BaseDatatable` (an
// integer `ID`) or `BaseDatatableStringID` (a string `ID`); its other fields are listed in its
// descriptor table (FieldDescriptor.h), which drives reading, writing, packing and generating.
#pragma once
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

#include <nlohmann/json.hpp>

namespace Tamsel::DataControl {

/// Marker of every row class.
class IDatatable {
public:
    virtual ~IDatatable() = default;
};

class CoreDatatable : public IDatatable {
public:
    /// May rewrite a table's whole JSON text before it is parsed; the base returns it unchanged.
    virtual std::string ModifyJson(std::string json) const { return json; }

    /// Folds the numbered columns `name`0, `name`1, ... (as many as occur in `jsonString`, up to
    /// the first missing index) of the first `length` rows of `jArray` into one JSON array stored
    /// under `name`; a missing or empty value becomes null. The folded columns are removed.
    template <class T>
    static void JsonModify(const std::string& jsonString, std::string_view name, std::size_t length,
                           nlohmann::json& jArray) {
        static_assert(
            std::is_arithmetic_v<T> || std::is_enum_v<T> || std::is_same_v<T, std::string>,
            "numbered columns fold into arrays of numbers, enumerations or strings");
        FoldNumberedColumns(jsonString, name, length, jArray);
    }

protected:
    static void FoldNumberedColumns(const std::string& jsonString, std::string_view name,
                                    std::size_t length, nlohmann::json& jArray);
};

class BaseDatatable : public CoreDatatable {
public:
    std::int32_t ID = 0;
};

class BaseDatatableStringID : public CoreDatatable {
public:
    std::string ID;
};

template <class T>
concept IntKeyedRow = std::is_base_of_v<BaseDatatable, T> && std::is_default_constructible_v<T>;
template <class T>
concept StringKeyedRow =
    std::is_base_of_v<BaseDatatableStringID, T> && std::is_default_constructible_v<T>;
template <class T>
concept RowClass = IntKeyedRow<T> || StringKeyedRow<T>;

/// The key type of a row class's table: int32_t or std::string.
template <RowClass T>
using RowKey = std::conditional_t<IntKeyedRow<T>, std::int32_t, std::string>;

}  // namespace Tamsel::DataControl
