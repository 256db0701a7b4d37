/*
 * Maps the content's scroll offset to a window of item indices and spreads that window over a
 * fixed ring of cells. Init measures template and view once, so the rest works with a main
 * coordinate along the scroll direction and a cross one. SetData runs Init and then ApplyData,
 * which sizes the content but fills no cell. Cells receive items in UpdateCell: UpdateAll and Move
 * force it, while scrolling reaches it only when the window's start differs from `_prevTopData`.
 * UpdateAll and Move refuse to work until Init has succeeded.
 */
#include "framework/ui/TamselLoopScroll.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/Assets.h"
#include "engine/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace TamselFramework::UI {

namespace {

// Equal within a millionth of the larger magnitude; exactly equal at 0.
bool Approximately(float a, float b) {
    // The tolerance grows with the values, about 0.001 at 1000, so float rounding in far slots
    // does not count as a move.
    return std::fabs(a - b) <= 1e-6f * std::max(std::fabs(a), std::fabs(b));
}

// The % operator keeps the dividend's sign, so negative remainders are lifted into 0 .. count - 1:
// Wrap(-2, 5) gives 3. `count` must be above 0.
int Wrap(int value, int count) {
    int wrapped = value % count;
    return wrapped < 0 ? wrapped + count : wrapped;
}

// A quotient as an index; an offset far outside any list must not overflow the cast.
int ToIndex(double value) {
    constexpr double LIMIT = std::numeric_limits<int>::max() / 2;
    return static_cast<int>(std::clamp(value, -LIMIT, LIMIT));
}

}  // namespace

void TamselLoopScroll::LogNotInit() {
    Engine::Log::Error("Not Init.");
}

void TamselLoopScroll::Init() {
    if (_isInit)
        return;
    // Set before the checks, so a set-up that fails is not tried again by the next SetData.
    _isInit = true;

    Engine::Assets& assets = Engine::Assets::Main();
    if (cellTemplate.empty() || !assets.IsValidKey(cellTemplate)) {
        Engine::Log::Error("[ TamselLoopScroll ] cellTemplate is null." +
                           (cellTemplate.empty() ? std::string() : " (" + cellTemplate + ")"));
        return;
    }
    _scrollRect = GetComponent<Engine::ScrollRect>();
    _rectTrnScroll = dynamic_cast<Engine::RectTransform*>(transform());
    _rectTrnContent = _scrollRect ? _scrollRect->Content() : nullptr;
    if (!_scrollRect || !_rectTrnScroll || !_rectTrnContent) {
        Engine::Log::Error("[ TamselLoopScroll ] " + Name() +
                           " needs a ScrollRect with a content rectangle on its own object.");
        return;
    }

    // The first instance tells the template's size and is kept as the first cell.
    auto instance = assets.Instantiate(cellTemplate, _rectTrnContent->gameObject());
    if (!instance)
        return;  // the catalogue has logged why
    Engine::GameObject* first = instance->Get();
    auto* firstRect = dynamic_cast<Engine::RectTransform*>(first->transform());
    auto* firstInfo = first->GetComponent<IScrollCell>();
    if (firstInfo == nullptr || firstRect == nullptr) {
        Engine::Log::Error(cellTemplate + " is not IScrollCell.");
        assets.Release(first);
        return;
    }

    // The direction is read first because Length and the cached values below pick their axis by
    // it.
    _isVertical = _scrollRect->Vertical();
    _isGrid = gridCount > 1;
    _columns = _isGrid ? gridCount : 1;
    const Engine::Vector2 templateSize = firstRect->SizeDelta();
    _cellSize = _isVertical ? templateSize.y : templateSize.x;
    _cacheSpacing = _isVertical ? spacing.y : spacing.x;
    _cachePadding = static_cast<float>(_isVertical ? padding.top : padding.left);
    _cachePaddingBoth = static_cast<float>(_isVertical ? padding.top + padding.bottom
                                                       : padding.left + padding.right);
    _originRectSize = Length(*_rectTrnScroll);
    if (_isGrid) {
        _cacheGridOtherSpacing = _isVertical ? spacing.x : spacing.y;
        _cacheGridCellOtherSize =
            (_isVertical ? templateSize.x : templateSize.y) + _cacheGridOtherSpacing;
        // Together with CrossPos this centres the columns on 0. Three columns 100 wide with
        // spacing 10 step by 110; this value is -(220 - 10) / 2 = -105, and CrossPos takes off
        // another 5, giving -110, 0 and 110.
        _cacheGridFirstCellOtherPos =
            -(_cacheGridCellOtherSize * static_cast<float>(_columns - 1) - _cacheGridOtherSpacing) /
            2.0f;
    }
    // Rows are found by dividing by these; a length of 0 would divide by zero.
    if (!(_cellSize > 0.0f) || !(CellSize() > 0.0f)) {
        // A negative spacing can bring the step to 0 even when the cell has a length: 100 long
        // with spacing -100.
        Engine::Log::Error("[ TamselLoopScroll ] " + cellTemplate +
                           " must be longer than 0 along the scroll direction (cell " +
                           std::to_string(_cellSize) + ", step " + std::to_string(CellSize()) +
                           ").");
        assets.Release(first);
        return;
    }

    _scrollChanged = _scrollRect->OnValueChanged.Connect(
        [this](Engine::Vector2 pos) { OnScrollPosChanged(pos); });
    CreateCells(firstRect, firstInfo);
    // Set last, so scroll events that arrive while the cells are being made are ignored.
    _isReady = true;
}

void TamselLoopScroll::CreateCells(Engine::RectTransform* firstCell, IScrollCell* firstInfo) {
    Engine::Assets& assets = Engine::Assets::Main();
    Engine::RectTransform* content = _rectTrnContent.Get();
    // A view of 500 and a template of 120 give 4 whole rows, plus 2 for rows cut off at the edges:
    // 6 cells, or 18 in a grid of 3. With `multiSize` the template's length still decides the
    // number.
    const int rowsInView = std::max(0, static_cast<int>(std::floor(_originRectSize / _cellSize)));
    const int count = (rowsInView + 2) * _columns;
    _cellList.clear();
    _cellRectList.clear();
    for (int i = 0; i < count; ++i) {
        Engine::RectTransform* rect = firstCell;
        IScrollCell* info = firstInfo;
        if (i > 0) {
            auto instance = assets.Instantiate(cellTemplate, content->gameObject());
            if (!instance)
                break;
            Engine::GameObject* object = instance->Get();
            rect = dynamic_cast<Engine::RectTransform*>(object->transform());
            info = object->GetComponent<IScrollCell>();
            if (rect == nullptr || info == nullptr) {
                assets.Release(object);
                break;
            }
        }
        rect->SetLocalScale({1.0f, 1.0f, 1.0f});
        // GetCellPos measures from the content's start, so the cells need the content's anchors
        // and pivot for their anchored positions to agree with it.
        rect->SetAnchorMin(content->AnchorMin());
        rect->SetAnchorMax(content->AnchorMax());
        rect->SetPivot(content->Pivot());
        _cellRectList.emplace_back(rect);
        _cellList.emplace_back(info);
    }
    // May be less than planned when an instance fails, but never 0, since the first cell is
    // already there; the ring divides by it.
    _cellCount = static_cast<int>(_cellList.size());
}

void TamselLoopScroll::ApplyData(int activeCount) {
    const int entries = DataCount();
    // Rounds up, so a last row that is partly filled counts: 7 entries in 3 columns make (7 - 1) /
    // 3 + 1 = 3 rows.
    const int rows = _isGrid ? (entries - 1) / _columns + 1 : entries;
    float length = _cachePaddingBoth + _cacheSpacing * static_cast<float>(rows - 1);
    if (multiSize) {
        for (const IScrollMultiSizeCell* item : _multiSizeCellList)
            length += item->CellSize();
    } else {
        length += _cellSize * static_cast<float>(rows);
    }
    // With no entries the single-column sum is the padding minus one spacing, which can be 0 or
    // less.
    if (length <= 0.0f)
        length = 1.0f;
    _rectTrnContent->SetSizeWithCurrentAnchors(_isVertical
                                                   ? Engine::RectTransform::Axis::Vertical
                                                   : Engine::RectTransform::Axis::Horizontal,
                                               length);

    // Switching by cell index works because a list shorter than the ring keeps its window at 0,
    // where cell i holds item i. With 3 items and 6 cells, the last three go off.
    for (int i = 0; i < _cellCount; ++i) {
        if (Engine::RectTransform* rect = _cellRectList[static_cast<std::size_t>(i)].Get())
            rect->gameObject()->SetActive(i < activeCount);
    }

    _isEnableDrag = !(cancelDragIfFits && length <= _originRectSize);
    _scrollRect->SetEnabled(_isEnableDrag);
}

void TamselLoopScroll::UpdateAll() {
    if (!_isReady) {
        LogNotInit();
        return;
    }
    UpdateCells(true);
}

void TamselLoopScroll::OnScrollPosChanged(Engine::Vector2) {
    if (_isReady)
        UpdateCells(false);
}

float TamselLoopScroll::Length(const Engine::RectTransform& rect) const {
    const Engine::Rect r = rect.GetRect();
    return _isVertical ? r.height : r.width;
}

// With `multiSize` this adds up all items before `dataIndex`, so its cost grows with the index;
// entries after the sized items count as template length. Otherwise it multiplies: with padding
// 10, step 110 and 3 columns, item 7 is in row 2, at 230.
float TamselLoopScroll::GetCellPos(int dataIndex) const {
    if (multiSize) {
        float pos = _cachePadding;
        const int sized = static_cast<int>(_multiSizeCellList.size());
        for (int j = 0; j < dataIndex; ++j) {
            float length =
                j < sized ? _multiSizeCellList[static_cast<std::size_t>(j)]->CellSize() : _cellSize;
            pos += length + _cacheSpacing;
        }
        return pos;
    }
    if (_isGrid)
        return _cachePadding + CellSize() * static_cast<float>(dataIndex / _columns);
    return _cachePadding + CellSize() * static_cast<float>(dataIndex);
}

float TamselLoopScroll::CrossPos(int dataIndex) const {
    if (!_isGrid)
        return 0.0f;
    return _cacheGridFirstCellOtherPos +
           _cacheGridCellOtherSize * static_cast<float>(dataIndex % _columns) -
           _cacheGridOtherSpacing / 2.0f;
}

Engine::Vector2 TamselLoopScroll::AnchoredPos(float main, float cross) const {
    // Anchored y grows upward, so going down a vertical list means a negative y.
    return _isVertical ? Engine::Vector2{cross, -main} : Engine::Vector2{main, cross};
}

int TamselLoopScroll::GetTopCellDataIndex() const {
    const Engine::RectTransform* content = _rectTrnContent.Get();
    if (!_isReady || content == nullptr)
        return 0;
    const Engine::Vector2 contentPos = content->AnchoredPosition();
    // Scrolling on raises the content's y but lowers its x, hence the sign. With padding 10 and
    // step 110, a y of 350 leaves 340, which is row 3, or item 9 in a grid of 3.
    const float offset = (_isVertical ? contentPos.y : -contentPos.x) - _cachePadding;
    const int last = DataCount() - _cellCount;
    int index = 0;
    if (multiSize) {
        // Past the end of every item (overscroll) the last window stays, not the first.
        index = std::max(0, last);
        float sum = 0.0f;
        for (std::size_t i = 0; i < _multiSizeCellList.size(); ++i) {
            sum += _multiSizeCellList[i]->CellSize() + _cacheSpacing;
            // Takes the first item whose end, spacing included, reaches the offset: lengths 100,
            // 50 and 80 with spacing 10 end at 110, 170 and 260, so offset 150 gives item 1.
            if (sum >= offset) {
                index = static_cast<int>(i);
                break;
            }
        }
    } else {
        const int row = ToIndex(std::trunc(static_cast<double>(offset) / CellSize()));
        index = _isGrid ? row * _columns : row;
    }
    // Keeps the window inside the list: 20 items and 6 cells never start past 14. The lower bound
    // comes second because `last` is negative when there are fewer items than cells.
    index = std::min(index, last);
    return std::max(index, 0);
}

void TamselLoopScroll::UpdateCells(bool forceUpdate) {
    const int top = GetTopCellDataIndex();
    if (top == _prevTopData && !forceUpdate)
        return;
    for (int cell = 0; cell < _cellCount; ++cell)
        UpdateCell(cell, top, top % _cellCount, forceUpdate);
    _prevTopData = top;
}

// Item d always belongs to cell d % N. With 5 cells and top 7, cells 2, 3, 4, 0, 1 hold items 7 to
// 11; when top becomes 8, only cell 2 changes, from item 7 to 12.
void TamselLoopScroll::UpdateCell(int cellIndex, int topDataIndex, int topCellIndex,
                                  bool forceUpdate) {
    Engine::RectTransform* rect = _cellRectList[static_cast<std::size_t>(cellIndex)].Get();
    IScrollCell* cell = _cellList[static_cast<std::size_t>(cellIndex)].Get();
    if (rect == nullptr || cell == nullptr)
        return;  // destroyed by someone else
    // The ring: the cells always cover the items top .. top + N - 1, each keeping its item
    // while that item stays in the window.
    const int dataIndex = topDataIndex + Wrap(cellIndex - topCellIndex, _cellCount);
    const float main = GetCellPos(dataIndex);
    Engine::Vector2 current = rect->AnchoredPosition();
    // A cell without an item is moved to its slot past the end and gets no UpdateInfo, as there is
    // no entry to read.
    if (dataIndex >= DataCount()) {
        const Engine::Vector2 parked = AnchoredPos(main, _isVertical ? current.x : current.y);
        rect->SetAnchoredPosition(parked);
        return;
    }
    const Engine::Vector2 target = AnchoredPos(main, CrossPos(dataIndex));
    const bool mainMoved =
        _isVertical ? !Approximately(current.y, target.y) : !Approximately(current.x, target.x);
    // Cells in one grid row share the main position, so the cross position has to be compared too.
    const bool crossMoved = _isGrid && (_isVertical ? !Approximately(current.x, target.x)
                                                    : !Approximately(current.y, target.y));
    if (mainMoved || crossMoved) {
        rect->SetAnchoredPosition(target);
        cell->UpdateInfo(_dataList[static_cast<std::size_t>(dataIndex)]);
    } else if (forceUpdate) {
        // A cell already standing at its slot, such as the first at 0, does not count as moved.
        // New data at unchanged positions therefore reaches it only through a forced update.
        cell->UpdateInfo(_dataList[static_cast<std::size_t>(dataIndex)]);
    }
}

void TamselLoopScroll::Move(int cellDataIndex, bool isAnim, float duration) {
    if (!_isReady) {
        LogNotInit();
        return;
    }
    Engine::RectTransform* content = _rectTrnContent.Get();
    _scrollRect->StopMovement();
    float target = GetCellPos(std::max(cellDataIndex, 0));
    target = std::min(target, Length(*content) - Length(*_rectTrnScroll));
    // The order of the two bounds matters: content of 300 in a view of 400 gives -100 above, and
    // this brings it back to 0.
    target = std::max(target, 0.0f);
    Engine::Tweens::Kill(content);
    if (isAnim) {
        Engine::Tween tween = _isVertical ? Engine::Tweens::AnchorPosY(content, target, duration)
                                          : Engine::Tweens::AnchorPosX(content, -target, duration);
        tween.SetEase(Engine::Ease::InOutCubic);
    } else {
        content->SetAnchoredPosition(_isVertical ? Engine::Vector2{0.0f, target}
                                                 : Engine::Vector2{-target, 0.0f});
    }
    // After a jump this fills the cells for the new offset at once; during a tween, later cells
    // follow as the scroll view reports changes.
    UpdateAll();
}

}  // namespace TamselFramework::UI
