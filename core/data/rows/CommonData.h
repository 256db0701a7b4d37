// A common setting by its key; a key uses the one field that fits its value.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/data/Datatable.h"
#include "core/data/FieldDescriptor.h"

namespace Tamsel::Zqv {

class CommonData : public DataControl::BaseDatatableStringID {
public:
    float Float = 0;
    std::int32_t Int = 0;
    std::string String;
    std::vector<std::int32_t> IntArray;
};

}  // namespace Tamsel::Zqv

template <>
struct Tamsel::DataControl::RowTraits<Tamsel::Zqv::CommonData> {
    using Row = Tamsel::Zqv::CommonData;
    static constexpr std::string_view Name = "CommonData";
    static constexpr std::array Fields{
        QUILLMOOR_FIELD(Float),
        QUILLMOOR_FIELD(Int),
        QUILLMOOR_FIELD(String),
        QUILLMOOR_FIELD(IntArray),
    };
};
