// An item: its kind, texts and icon.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/data/Datatable.h"
#include "core/data/FieldDescriptor.h"
#include "core/data/SheetEnums.h"

namespace Tamsel::Zqv {

// One row of the item table, with its kind, its text numbers and the key of its icon. It carries
// no amount; that belongs to whatever refers to the item.
class ItemData : public DataControl::BaseDatatable {
public:
    ::Tamsel::Zqv::ItemType ItemType{};
    std::int32_t Name = 0;
    std::int32_t Description = 0;
    std::string IconKey;
};

}  // namespace Tamsel::Zqv

// Specialised outside Tamsel::Zqv, because a template of Tamsel::DataControl cannot be specialised
// from inside a sibling namespace.
template <>
struct Tamsel::DataControl::RowTraits<Tamsel::Zqv::ItemData> {
    using Row = Tamsel::Zqv::ItemData;
    static constexpr std::string_view Name = "ItemData";
    static constexpr std::array Fields{
        QUILLMOOR_FIELD(ItemType),
        QUILLMOOR_FIELD(Name),
        QUILLMOOR_FIELD(Description),
        QUILLMOOR_FIELD(IconKey),
    };
};
