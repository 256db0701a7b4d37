// One loaded sheet table: every row in file order (`DataList`), the rows by id while every id is
// distinct (`DataMap`), and the rows grouped by id once an id repeats (`DataMultMap`, group
// mode). One set of these per row class, for the whole process; filled once at start-up, then
// only read (main thread only).
#pragma once
#include <cstdint>
#include <deque>
#include <span>
#include <string>
#include <vector>

#include "core/data/BytesController.h"
#include "core/data/Datatable.h"
#include "core/data/FieldDescriptor.h"
#include "core/data/OrderedMap.h"
#include "core/data/RowReader.h"
#include "engine/Result.h"

namespace Tamsel::DataControl {

template <class TKey, DescribedRow TData>
class DataContainer {
    static_assert(std::is_same_v<TKey, RowKey<TData>>, "the key type follows the row class's ID");

public:
    using Map = OrderedMap<TKey, const TData*>;
    using MultMap = OrderedMap<TKey, std::vector<TData>>;

    /// Every row in file order; references stay valid for the life of the process.
    static const std::deque<TData>& DataList() { return State().list; }
    /// Rows by id, in file order, while ids are distinct; empty in group mode.
    static const Map& DataMap() { return State().map; }
    /// Rows grouped by id, each group in file order; filled only in group mode.
    static const MultMap& DataMultMap() { return State().multMap; }
    static bool IsDataMultMap() { return State().isMultMap; }

    /// Fills the container from one asset's packed bytes. The error names no table; the loader
    /// adds it.
    static Engine::Result<void> LoadData(std::span<const std::uint8_t> bytesData) {
        auto text = Zqv::BytesController::DecompressFile<TData>(bytesData);
        if (!text)
            return Engine::Error{text.Error()};
        std::string json;
        try {
            json = TData{}.ModifyJson(std::move(text).Value());
        } catch (const std::exception& e) {
            return Engine::Error{std::string("the table text cannot be prepared: ") + e.what()};
        }
        auto rows = RowReader<TData>::Parse(json);
        if (!rows)
            return Engine::Error{rows.Error()};
        Add(std::move(rows).Value());
        return Engine::Ok();
    }

    /// Adds parsed rows in file order; the first repeated id switches the table to group mode.
    static void Add(std::vector<TData> rows) {
        auto& s = State();
        s.isMultMap = false;
        bool switched = false;
        for (TData& row : rows) {
            if (!s.isMultMap) {
                if (!s.map.Contains(row.ID)) {
                    s.list.push_back(std::move(row));
                    s.map.Insert(s.list.back().ID, &s.list.back());
                    continue;
                }
                s.isMultMap = true;
            }
            s.map.Clear();
            if (!switched) {
                switched = true;
                for (const TData& earlier : s.list)
                    s.multMap[earlier.ID].push_back(earlier);
            }
            s.multMap[row.ID].push_back(row);
            s.list.push_back(std::move(row));
        }
    }

    /// Empties the table (tests and tools; the game loads each table once).
    static void Clear() {
        auto& s = State();
        s.map.Clear();
        s.multMap.Clear();
        s.list.clear();
        s.isMultMap = false;
    }

private:
    struct Store {
        std::deque<TData> list;
        Map map;
        MultMap multMap;
        bool isMultMap = false;
    };
    static Store& State() {
        static Store store;
        return store;
    }
};

}  // namespace Tamsel::DataControl
