// The look-ups every reader of game data uses. A miss never yields null: `Find` returns a row
// with every field at its default (so callers test `ID`), `FindAll` a fresh copy they may sort,
// and the group look-ups the container's own lists.
//
//   const auto& stage = GetData<StageData>::Find(stageId);
//   if (stage.ID == 0) { ... }
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/data/DataContainer.h"
#include "engine/Log.h"

namespace Tamsel::DataControl {

template <DescribedRow T>
class GetData {
public:
    using Container = DataContainer<RowKey<T>, T>;

    /// The row with that id, or a default row after logging the miss.
    static const T& Find(std::int32_t id) requires IntKeyedRow<T> {
        if (Container::IsDataMultMap())
            LogGroupMode();
        if (const T* const* row = Container::DataMap().Find(id))
            return **row;
        Engine::Log::Error(std::string("No data found for ") + std::to_string(id) +
                           std::string(" of type ") + std::string(RowTraits<T>::Name));
        return DefaultRow();
    }

    /// The row with that id, or a default row (a string-id miss is not logged).
    static const T& Find(std::string_view id) requires StringKeyedRow<T> {
        if (Container::IsDataMultMap())
            LogGroupMode();
        if (const T* const* row = Container::DataMap().Find(id))
            return **row;
        return DefaultRow();
    }

    /// A new list of every row in file order (empty in group mode).
    static std::vector<T> FindAll() {
        if (Container::IsDataMultMap())
            LogGroupMode();
        std::vector<T> rows;
        rows.reserve(Container::DataMap().Size());
        for (const auto& [id, row] : Container::DataMap())
            rows.push_back(*row);
        return rows;
    }

    /// The rows with that id in a table with repeated ids.
    static const std::vector<T>& FindGroup(std::int32_t id) requires IntKeyedRow<T> {
        return Group(id);
    }
    static const std::vector<T>& FindGroup(std::string_view id) requires StringKeyedRow<T> {
        return Group(id);
    }

    static const typename Container::MultMap& FindIntIDGroupAll() requires IntKeyedRow<T> {
        return GroupAll();
    }
    static const typename Container::MultMap& FindStringIDGroupAll() requires StringKeyedRow<T> {
        return GroupAll();
    }

    /// The row every miss returns: ids 0 or empty, numbers 0, flags false.
    static const T& DefaultRow() {
        static const T row{};
        return row;
    }

private:
    static void LogGroupMode() { Engine::Log::Error("This type has Multiple IDs. use FindGroup"); }
    static void LogNotGroupMode() {
        Engine::Log::Error("This type has not Multiple IDs. use Find");
    }

    template <class Q>
    static const std::vector<T>& Group(const Q& id) {
        if (!Container::IsDataMultMap())
            LogNotGroupMode();
        if (const auto* group = Container::DataMultMap().Find(id))
            return *group;
        static const std::vector<T> empty;
        return empty;
    }
    static const typename Container::MultMap& GroupAll() {
        if (!Container::IsDataMultMap())
            LogNotGroupMode();
        return Container::DataMultMap();
    }
};

}  // namespace Tamsel::DataControl
