// A text in Korean and English, found by its id.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/data/Datatable.h"
#include "core/data/FieldDescriptor.h"

namespace Tamsel::Zqv {

// One text in both languages, side by side in the same row.
class LocalizationData : public DataControl::BaseDatatable {
public:
    // Either text may be empty, as this is the default; the row itself does not fall back from one
    // language to the other.
    std::string KO;
    std::string EN;
};

}  // namespace Tamsel::Zqv

template <>
struct Tamsel::DataControl::RowTraits<Tamsel::Zqv::LocalizationData> {
    using Row = Tamsel::Zqv::LocalizationData;
    static constexpr std::string_view Name = "LocalizationData";
    static constexpr std::array Fields{
        QUILLMOOR_FIELD(KO),
        QUILLMOOR_FIELD(EN),
    };
};
