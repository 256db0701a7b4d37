/*
 * Arranges child rectangles in a column or a grid. Constructing a group registers it and makes
 * sure the current loop has a layout pass, which each LateUpdate lays out the active groups whose
 * inputs changed; LayoutRebuilder does the same at once and without that check. Both routes lead
 * to SetLayout, which may first fit the group's own height through PreferredHeight, then passes
 * the size inside the padding to PlaceChildren and stores a snapshot. NeedsLayout compares the
 * present state with that snapshot.
 */
#include "engine/ui/LayoutGroup.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Loop.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

namespace {

// After the components' own late work (a scroll view moving its content), before the cameras
// and canvases are placed (UiSystems, order 1000).
constexpr int LAYOUT_PASS_ORDER = 900;

struct PassRegistration {
    std::uint64_t epoch = 0;
    Connection connection;
};

void EnsureLayoutPass() {
    Loop* loop = Loop::Current();
    if (loop == nullptr)
        return;
    static PassRegistration registration;
    const std::uint64_t epoch = loop->Scheduler().Epoch();
    // Every group's constructor comes through here, but only the first in an epoch adds the
    // system; without the check there would be one pass per group. A new epoch drops the old
    // connection and registers again.
    if (registration.epoch == epoch)
        return;
    registration.epoch = epoch;
    registration.connection.Release();
    registration.connection = loop->AddSystem(
        Phase::LateUpdate, [] { LayoutGroup::LayoutAll(); }, LAYOUT_PASS_ORDER, "ui.layout");
}

int Depth(const LayoutGroup& group) {
    int depth = 0;
    for (const GameObject* go = group.gameObject()->Parent(); go != nullptr; go = go->Parent())
        ++depth;
    return depth;
}

// Relies on TextAnchor being numbered row by row, three to a row: index 5 gives horizontal step 2
// and vertical step 1.
int Step(TextAnchor alignment, bool horizontal) {
    const int index = static_cast<int>(alignment);
    return horizontal ? index % 3 : index / 3;
}

}  // namespace

LayoutGroup::LayoutGroup() {
    ComponentRegistry<LayoutGroup>::Add(this);
    EnsureLayoutPass();
}

LayoutGroup::~LayoutGroup() {
    ComponentRegistry<LayoutGroup>::Remove(this);
}

// Inactive children and those without a RectTransform take up no room. NeedsLayout must skip the
// same children in the same order, or its comparison with the snapshot would not line up.
std::vector<RectTransform*> LayoutGroup::RectChildren() const {
    std::vector<RectTransform*> children;
    for (GameObject* child : gameObject()->Children()) {
        if (!child->ActiveSelf())
            continue;
        if (auto* rect = dynamic_cast<RectTransform*>(child->transform()))
            children.push_back(rect);
    }
    return children;
}

void LayoutGroup::SetLayout() {
    auto* own = dynamic_cast<RectTransform*>(transform());
    if (own == nullptr)
        return;
    // Must precede GetRect, so that the children are aligned within the new height.
    if (_fitHeightToContent)
        own->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, PreferredHeight());
    const Rect rect = own->GetRect();
    const float width = std::max(0.0f, rect.width - _padding.left - _padding.right);
    const float height = std::max(0.0f, rect.height - _padding.top - _padding.bottom);
    const std::vector<RectTransform*> children = RectChildren();
    PlaceChildren(children, width, height);
    Remember(*own, children);
}

LayoutGroup::PlacedChild LayoutGroup::Snapshot(const RectTransform& rect) {
    return {&rect,        rect.AnchorMin(), rect.AnchorMax(),
            rect.Pivot(), rect.SizeDelta(), rect.AnchoredPosition()};
}

// Called after the children are placed, so the snapshot holds the values the layout itself wrote,
// and a later difference means that something else changed them. NeedsLayout only compares the
// stored pointers.
void LayoutGroup::Remember(const RectTransform& own, const std::vector<RectTransform*>& children) {
    _placedOwn = &own;
    _placedSize = own.GetRect().size();
    _placed.clear();
    for (const RectTransform* child : children)
        _placed.push_back(Snapshot(*child));
    _dirty = false;
    ++_layoutCount;
}

// The layout is a function of the settings, the own size and each placed child's anchors,
// pivot and size; it writes their anchors, sizes and positions. When all of these are as the
// last layout left them, laying out again would write the same values.
bool LayoutGroup::NeedsLayout() const {
    if (_dirty)
        return true;
    const auto* own = dynamic_cast<const RectTransform*>(transform());
    if (own != _placedOwn || own == nullptr || own->GetRect().size() != _placedSize)
        return true;
    std::size_t index = 0;
    for (const GameObject* child : gameObject()->Children()) {
        if (!child->ActiveSelf())
            continue;
        const auto* rect = dynamic_cast<const RectTransform*>(child->transform());
        if (rect == nullptr)
            continue;
        if (index == _placed.size())
            return true;
        const PlacedChild now = Snapshot(*rect);
        const PlacedChild& then = _placed[index];
        if (now.rect != then.rect || now.anchorMin != then.anchorMin ||
            now.anchorMax != then.anchorMax || now.pivot != then.pivot ||
            now.sizeDelta != then.sizeDelta || now.anchoredPosition != then.anchoredPosition)
            return true;
        ++index;
    }
    return index != _placed.size();
}

// Innermost first, so an outer group sees the sizes its inner groups give themselves; ties keep
// the order given (creation or hierarchy order). Whether a group needs a layout is asked in
// that order, after its inner groups have resized themselves.
void LayoutGroup::LayOutInnermostFirst(const std::vector<LayoutGroup*>& groups, bool onlyChanged) {
    std::vector<std::pair<int, LayoutGroup*>> byDepth;
    byDepth.reserve(groups.size());
    for (LayoutGroup* group : groups)
        byDepth.emplace_back(Depth(*group), group);
    std::stable_sort(byDepth.begin(), byDepth.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    for (const auto& entry : byDepth) {
        if (!onlyChanged || entry.second->NeedsLayout())
            entry.second->SetLayout();
    }
}

// Takes `x` and `y` from the parent's top left corner with y growing downwards, and converts them
// to the pivot's position with y growing upwards. A 100 by 40 child at (10, 20) with a centred
// pivot lands at (60, -40).
void LayoutGroup::Place(RectTransform& child, float x, float y, Vector2 size) {
    child.SetAnchorMin({0.0f, 1.0f});
    child.SetAnchorMax({0.0f, 1.0f});
    child.SetSizeDelta(size);
    const Vector2 pivot = child.Pivot();
    child.SetAnchoredPosition({x + size.x * pivot.x, -(y + size.y * (1.0f - pivot.y))});
}

// Steps 0, 1 and 2 give none, half or all of the slack: room 300 and content 100 yield 0, 100 or
// 200. Content larger than the room makes the result negative; callers clamp that vertically but
// let it stand horizontally, so a centred child sticks out evenly on both sides.
float LayoutGroup::AlignmentOffset(float room, float content, int alignmentStep) {
    const float slack = room - content;
    return slack * 0.5f * static_cast<float>(alignmentStep);
}

int LayoutGroup::HorizontalStep() const {
    return Step(_childAlignment, true);
}

int LayoutGroup::VerticalStep() const {
    return Step(_childAlignment, false);
}

void LayoutGroup::LayoutAll() {
    std::vector<LayoutGroup*> active;
    ComponentRegistry<LayoutGroup>::ForEachActive(
        [&](LayoutGroup& group) { active.push_back(&group); });
    LayOutInnermostFirst(active, true);
}

// ---- vertical ----------------------------------------------------------------------------

float VerticalLayoutGroup::PreferredHeight() const {
    // Reads the children's present heights, so groups among them must be laid out first. Heights
    // 30, 50 and 20 with spacing 5 and padding 10 at top and bottom give 130.
    const std::vector<RectTransform*> children = RectChildren();
    float content = 0.0f;
    for (const RectTransform* child : children)
        content += child->GetRect().height;
    if (children.size() > 1)
        content += _spacing * static_cast<float>(children.size() - 1);
    return Padding().top + content + Padding().bottom;
}

void VerticalLayoutGroup::PlaceChildren(const std::vector<RectTransform*>& children, float width,
                                        float height) {
    const RectOffset padding = Padding();
    float content = 0.0f;
    std::vector<Vector2> sizes;
    sizes.reserve(children.size());
    for (const RectTransform* child : children) {
        Vector2 size = child->GetRect().size();
        if (_childControlWidth)
            size.x = width;
        sizes.push_back(size);
        content += size.y;
    }
    if (children.size() > 1)
        content += _spacing * static_cast<float>(children.size() - 1);

    // Clamped so that content taller than the room starts at the top padding and overflows only
    // downwards.
    float y = padding.top + std::max(0.0f, AlignmentOffset(height, content, VerticalStep()));
    for (std::size_t i = 0; i < children.size(); ++i) {
        const float x = padding.left + AlignmentOffset(width, sizes[i].x, HorizontalStep());
        Place(*children[i], x, y, sizes[i]);
        y += sizes[i].y + _spacing;
    }
}

// ---- grid --------------------------------------------------------------------------------

void GridLayoutGroup::SetConstraint(Constraint constraint, int count) {
    _constraint = constraint;
    _constraintCount = std::max(1, count);
    // NeedsLayout does not compare settings, so without this the change would wait for some other
    // cause to lay out again.
    MarkDirty();
}

int GridLayoutGroup::ColumnCount(int childCount, float width) const {
    int columns = _constraintCount;
    if (_constraint == Constraint::Flexible) {
        const float pitch = _cellSize.x + _spacing.x;
        // The last column needs no gap after it, hence the spacing added to the width: width 320
        // with cells of 100 and spacing 10 fits floor(330 / 110) = 3. A pitch of zero or less
        // falls back to one column instead of dividing by it.
        columns = pitch > 0.0f ? static_cast<int>(std::floor((width + _spacing.x) / pitch)) : 1;
    }
    columns = std::max(1, columns);
    // Capped at the child count, so that two children in a grid with room for five are aligned as
    // a block of two.
    return childCount > 0 ? std::min(columns, childCount) : columns;
}

float GridLayoutGroup::BlockHeight(int childCount, float width) const {
    if (childCount <= 0)
        return 0.0f;
    const int columns = ColumnCount(childCount, width);
    // Rounds up: 7 children in 3 columns need 3 rows.
    const int rows = (childCount + columns - 1) / columns;
    return static_cast<float>(rows) * _cellSize.y + static_cast<float>(rows - 1) * _spacing.y;
}

float GridLayoutGroup::PreferredHeight() const {
    float width = 0.0f;
    // Has to be the same width SetLayout passes to PlaceChildren, or the height would be worked
    // out for a different number of columns.
    if (const auto* own = dynamic_cast<const RectTransform*>(transform()))
        width = std::max(0.0f, own->GetRect().width - Padding().left - Padding().right);
    const int count = static_cast<int>(RectChildren().size());
    return Padding().top + BlockHeight(count, width) + Padding().bottom;
}

void GridLayoutGroup::PlaceChildren(const std::vector<RectTransform*>& children, float width,
                                    float height) {
    const int count = static_cast<int>(children.size());
    if (count == 0)
        return;
    const RectOffset padding = Padding();
    const int columns = ColumnCount(count, width);
    // Spans full rows, so a shorter last row starts at the block's left edge and is not aligned by
    // itself.
    const float blockWidth =
        static_cast<float>(columns) * _cellSize.x + static_cast<float>(columns - 1) * _spacing.x;
    const float left = padding.left + AlignmentOffset(width, blockWidth, HorizontalStep());
    const float top =
        padding.top +
        std::max(0.0f, AlignmentOffset(height, BlockHeight(count, width), VerticalStep()));
    for (int i = 0; i < count; ++i) {
        const int column = i % columns;
        const int row = i / columns;
        Place(*children[static_cast<std::size_t>(i)],
              left + static_cast<float>(column) * (_cellSize.x + _spacing.x),
              top + static_cast<float>(row) * (_cellSize.y + _spacing.y), _cellSize);
    }
}

// ---- immediate rebuild -------------------------------------------------------------------

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* root) {
    if (root == nullptr)
        return;
    std::vector<LayoutGroup*> groups =
        root->gameObject()->GetComponentsInChildren<LayoutGroup>(true);
    // Lays out unchanged groups as well. Groups above `root` are not touched here; if its size
    // changed, they notice in their next pass. The root is refreshed last, after the groups have
    // written their sizes.
    LayoutGroup::LayOutInnermostFirst(groups, false);
    root->RefreshLayout();
}

}  // namespace Engine
