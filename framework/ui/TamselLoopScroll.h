// A list of any length in a scroll view, drawn with only as many cells as fit in the view plus
// two rows. The cells are made once from a template; as the content scrolls, a cell that
// leaves the view moves to the slot coming into view and is handed that slot's item. One
// column (or row), a grid of several columns (vertical) or rows (horizontal), or, in one
// column or row, cells whose lengths the items give (IScrollMultiSizeCell).
//
// Sits on the scroll view's object and follows its direction: vertical when it scrolls
// vertically, else horizontal. The content's anchors and pivot are the cells' too, so a
// vertical list has its content anchored at the top (pivot y 1), a horizontal one at the left.
//
//   loop->cellTemplate = "UI/Slot_Rank";           // a template with an IScrollCell component
//   loop->SetData(&ranks);                        // sizes the content, shows the first cells
//   loop->UpdateAll();                            // or loop->Move(index, true, 0.3f)
//
// Main thread only.
#pragma once
#include <any>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/Component.h"
#include "engine/Connection.h"
#include "engine/Log.h"
#include "engine/Ref.h"
#include "engine/Vector2.h"
#include "framework/ui/IScrollCell.h"

namespace Engine {
class RectTransform;
class ScrollRect;
}  // namespace Engine

namespace TamselFramework::UI {

namespace Detail {
template <typename T>
inline constexpr bool IS_SHARED_PTR = false;
template <typename U>
inline constexpr bool IS_SHARED_PTR<std::shared_ptr<U>> = true;
}  // namespace Detail

/// Space around the cells, in canvas units.
struct RectOffset {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;
};

class TamselLoopScroll final : public Engine::Component {
public:
    TamselLoopScroll() = default;

    // Authored with the list.
    /// The catalogue key of the cell template.
    std::string cellTemplate;
    /// Before the first and after the last cell.
    RectOffset padding;
    /// Between cells: x between columns, y between rows.
    Engine::Vector2 spacing;
    /// Switch the scroll view off while the content fits in it.
    bool cancelDragIfFits = false;
    /// Cells per row (vertical) or per column (horizontal); a grid above 1.
    int gridCount = 0;
    /// Cells of the lengths the items give; switched off for good by a list whose items do not.
    bool multiSize = false;

    /// Makes the cells; once, later calls do nothing. Called by SetData. A set-up that fails
    /// (logged) leaves a list that answers every later call with "Not Init.".
    void Init();

    /// Takes the items of `list` (copied), sizes the content and shows a cell per item; the
    /// caller follows with UpdateAll() or Move(). T may be any copyable type; a cell reads
    /// its item with std::any_cast<T>.
    template <typename T>
    void SetData(const std::vector<T>* list) {
        Fill(list, 0, false);
    }
    /// The same, with `addCount` empty entries after the items, each shown by a cell of its own.
    template <typename T>
    void SetData(const std::vector<T>* list, int addCount) {
        Fill(list, addCount, true);
    }

    /// Informs every cell of its item, moved or not.
    void UpdateAll();
    /// Scrolls so that item `cellDataIndex` is at the top (as far as the content allows), at
    /// once or over `duration` seconds of engine time.
    void Move(int cellDataIndex, bool isAnim, float duration);
    /// The scroll view moved; cells whose slot changed follow.
    void OnScrollPosChanged(Engine::Vector2 pos);

    /// The offset of item `dataIndex` along the scroll direction from the content's start.
    float GetCellPos(int dataIndex) const;
    /// The item shown by the first slot for the current content offset.
    int GetTopCellDataIndex() const;

    /// The step from one row to the next: the template's length plus the spacing.
    float CellSize() const { return _cellSize + _cacheSpacing; }
    /// Whether the last SetData left the scroll view on.
    bool IsEnableDrag() const { return _isEnableDrag; }
    void SetIsEnableDrag(bool value) { _isEnableDrag = value; }

    /// The cells made, N.
    int CellCount() const { return _cellCount; }
    /// Init ran and made the cells.
    bool IsReady() const { return _isReady; }

private:
    template <typename U>
    static const IScrollMultiSizeCell* SizedPointer(const U* item) {
        if (item == nullptr)
            return nullptr;
        if constexpr (std::is_base_of_v<IScrollMultiSizeCell, U>) {
            return item;
        } else if constexpr (std::is_polymorphic_v<U>) {
            return dynamic_cast<const IScrollMultiSizeCell*>(item);
        } else {
            return nullptr;
        }
    }
    template <typename T>
    static const IScrollMultiSizeCell* Sized(const T& item) {
        if constexpr (std::is_base_of_v<IScrollMultiSizeCell, T>) {
            return &item;
        } else if constexpr (std::is_pointer_v<T>) {
            return SizedPointer(item);
        } else if constexpr (Detail::IS_SHARED_PTR<T>) {
            return SizedPointer(item.get());
        } else {
            return nullptr;
        }
    }

    template <typename T>
    void Fill(const std::vector<T>* list, int addCount, bool countEmpties) {
        Init();
        if (list == nullptr) {
            Engine::Log::Error("List is null.");
            return;
        }
        if (!_isReady) {
            LogNotInit();
            return;
        }
        const std::size_t empties = addCount > 0 ? static_cast<std::size_t>(addCount) : 0;
        _dataList.clear();
        _dataList.reserve(list->size() + empties);
        for (const T& item : *list)
            _dataList.emplace_back(item);
        _dataList.resize(list->size() + empties);
        // The sized items point into _dataList, which stays as it is until the next SetData.
        _multiSizeCellList.clear();
        if (multiSize) {
            for (std::size_t i = 0; i < list->size(); ++i) {
                const IScrollMultiSizeCell* sized = Sized(*std::any_cast<T>(&_dataList[i]));
                if (sized == nullptr) {
                    Engine::Log::Error("MultiSize 속성은 IScrollMultiSizeCell을 상속해야 합니다.");
                    multiSize = false;
                    break;
                }
                _multiSizeCellList.push_back(sized);
            }
        }
        ApplyData(static_cast<int>(countEmpties ? _dataList.size() : list->size()));
    }

    static void LogNotInit();
    /// Sizes the content, switches the cells and the scroll view.
    void ApplyData(int activeCount);
    void CreateCells(Engine::RectTransform* firstCell, IScrollCell* firstInfo);
    void UpdateCells(bool forceUpdate);
    void UpdateCell(int cellIndex, int topDataIndex, int topCellIndex, bool forceUpdate);
    /// Along the scroll direction: how long a rectangle is.
    float Length(const Engine::RectTransform& rect) const;
    /// Across it: where item `dataIndex` sits in a grid; 0 outside grids.
    float CrossPos(int dataIndex) const;
    Engine::Vector2 AnchoredPos(float main, float cross) const;
    int DataCount() const { return static_cast<int>(_dataList.size()); }

    bool _isInit = false;
    bool _isReady = false;
    bool _isVertical = true;
    Engine::Ref<Engine::RectTransform> _rectTrnScroll;
    Engine::Ref<Engine::RectTransform> _rectTrnContent;
    Engine::Ref<Engine::ScrollRect> _scrollRect;
    Engine::Connection _scrollChanged;
    float _cellSize = 0.0f;
    bool _isGrid = false;
    int _columns = 1;  // C: gridCount in a grid, else 1
    int _cellCount = 0;
    float _cacheSpacing = 0.0f;
    float _cachePadding = 0.0f;
    float _cachePaddingBoth = 0.0f;
    float _cacheGridCellOtherSize = 0.0f;
    float _cacheGridFirstCellOtherPos = 0.0f;
    float _cacheGridOtherSpacing = 0.0f;
    int _prevTopData = 0;
    float _originRectSize = 0.0f;
    bool _isEnableDrag = true;
    std::vector<Engine::Ref<IScrollCell>> _cellList;
    std::vector<Engine::Ref<Engine::RectTransform>> _cellRectList;
    std::vector<std::any> _dataList;
    std::vector<const IScrollMultiSizeCell*> _multiSizeCellList;
};

}  // namespace TamselFramework::UI
