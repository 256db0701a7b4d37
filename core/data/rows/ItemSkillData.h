// A skill card or character card of the deck: its look, the skill it casts and its battle cost.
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

// One row of the card table. It describes the card, not the skill's behaviour: that sits in a
// SkillData row, and the two types have hit and target kinds of their own, so changing one leaves
// the other as it was.
class ItemSkillData : public DataControl::BaseDatatable {
public:
    ::Tamsel::Zqv::ElementalType ElementalType{};
    std::int32_t Grade = 0;
    std::string IconKey;
    std::int32_t Name = 0;
    std::int32_t Description = 0;
    ::Tamsel::Zqv::ItemSkillType ItemSkillType{};
    // A single number, unlike the lists of skills in other rows; 0 is what it holds when nothing
    // was filled in.
    std::int32_t ActiveSkillId = 0;
    float SkillBaseDamage = 0;
    // A whole number with a default of 0, so an unfilled cost reads as free.
    std::int32_t NeedMp = 0;
    float Size = 0;
    ::Tamsel::Zqv::HitType HitType{};
    ::Tamsel::Zqv::TargetType TargetType{};
    std::int32_t ItemId = 0;
};

}  // namespace Tamsel::Zqv

template <>
struct Tamsel::DataControl::RowTraits<Tamsel::Zqv::ItemSkillData> {
    using Row = Tamsel::Zqv::ItemSkillData;
    static constexpr std::string_view Name = "ItemSkillData";
    // Entries are given by bare member name, so renaming a member means renaming its entry too.
    static constexpr std::array Fields{
        QUILLMOOR_FIELD(ElementalType), QUILLMOOR_FIELD(Grade),
        QUILLMOOR_FIELD(IconKey),       QUILLMOOR_FIELD(Name),
        QUILLMOOR_FIELD(Description),   QUILLMOOR_FIELD(ItemSkillType),
        QUILLMOOR_FIELD(ActiveSkillId), QUILLMOOR_FIELD(SkillBaseDamage),
        QUILLMOOR_FIELD(NeedMp),        QUILLMOOR_FIELD(Size),
        QUILLMOOR_FIELD(HitType),       QUILLMOOR_FIELD(TargetType),
        QUILLMOOR_FIELD(ItemId),
    };
};
