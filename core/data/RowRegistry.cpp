/*
 * Keeps the list of row classes and finds them by asset name with a linear search. Default builds
 * the game's list on first use and then hands out the same constant registry.
 */
#include "core/data/RowRegistry.h"

#include <cstdlib>

#include "core/data/SheetRows.h"
#include "engine/Log.h"

namespace Tamsel::DataControl {

std::string RowRegistry::AssetNameOf(std::string_view className) {
    std::string name(className);
    constexpr std::string_view kWord = "Datatable";
    // Searches again from the place of the removal, so two occurrences in a row both go.
    for (std::size_t at = name.find(kWord); at != std::string::npos; at = name.find(kWord, at)) {
        name.erase(at, kWord.size());
    }
    return name;
}

void RowRegistry::Register(RowClassInfo info) {
    // Find returns the first match, so a second class with the same name could never be reached;
    // registration stops the program instead.
    if (Find(info.Name) != nullptr) {
        Engine::Log::Exception("two row classes share the table name " + info.Name);
        std::abort();
    }
    // Growing the vector can move its entries, so a pointer from Find holds only until the next
    // Add.
    _rows.push_back(std::move(info));
}

const RowClassInfo* RowRegistry::Find(std::string_view assetName) const {
    for (const auto& row : _rows) {
        if (row.Name == assetName)
            return &row;
    }
    return nullptr;
}

void RowRegistry::ClearAll() const {
    for (const auto& row : _rows)
        row.Clear();
}

const RowRegistry& RowRegistry::Default() {
    static const RowRegistry registry = [] {
        using namespace Tamsel::Zqv;
        RowRegistry r;
        r.Add<StageData>()
            .Add<WaveData>()
            .Add<TileData>()
            .Add<CharacterData>()
            .Add<SkillData>()
            .Add<ProjectileData>()
            .Add<ItemSkillData>()
            .Add<PassiveCardData>()
            .Add<BuffData>()
            .Add<LevelData>()
            .Add<GradeData>()
            .Add<GachaData>()
            .Add<ItemData>()
            .Add<SummonData>()
            .Add<TutorialData>()
            .Add<LocalizationData>()
            .Add<CommonData>();
        return r;
    }();
    return registry;
}

}  // namespace Tamsel::DataControl
