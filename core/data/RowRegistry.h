// The row classes the loader and the tools know, by asset name (the class name with every
// "Datatable" removed). `Default()` lists the game's seventeen tables; tests and generated row
// classes may build their own.
#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/data/DataContainer.h"
#include "core/data/FieldDescriptor.h"
#include "engine/Result.h"

namespace Tamsel::DataControl {

enum class RowKeyType : std::uint8_t { Int, String };

struct RowClassInfo {
    std::string Name;       // asset name
    std::string ClassName;  // row class name
    RowKeyType KeyType;
    std::vector<ColumnInfo> Columns;  // ID first
    Engine::Result<void> (*LoadData)(std::span<const std::uint8_t> bytes);
    void (*Clear)();
    std::size_t (*RowCount)();
    std::string (*ModifyJson)(std::string json);
};

class RowRegistry {
public:
    /// Registers a row class; two classes with the same asset name are a programming error.
    template <DescribedRow Row>
    RowRegistry& Add() {
        using Container = DataContainer<RowKey<Row>, Row>;
        RowClassInfo info{AssetNameOf(RowTraits<Row>::Name),
                          std::string(RowTraits<Row>::Name),
                          IntKeyedRow<Row> ? RowKeyType::Int : RowKeyType::String,
                          ColumnsOf<Row>(),
                          &Container::LoadData,
                          &Container::Clear,
                          [] { return Container::DataList().size(); },
                          [](std::string json) { return Row{}.ModifyJson(std::move(json)); }};
        Register(std::move(info));
        return *this;
    }

    const RowClassInfo* Find(std::string_view assetName) const;
    const std::vector<RowClassInfo>& All() const { return _rows; }

    /// Empties every registered table.
    void ClearAll() const;

    /// The game's row classes.
    static const RowRegistry& Default();

    /// The class name with every occurrence of "Datatable" removed.
    static std::string AssetNameOf(std::string_view className);

private:
    void Register(RowClassInfo info);
    std::vector<RowClassInfo> _rows;
};

}  // namespace Tamsel::DataControl
