// Places the active children of a rectangle for it: one under another (VerticalLayoutGroup)
// or in rows of equal cells (GridLayoutGroup), inside a padding and with spacing between them,
// and can size its own rectangle's height to what the children need (a list that grows with
// its items, inside a scroll view). Inactive children and children without a RectTransform
// take no place. The group drives its children's anchors (the top-left corner), sizes where it
// controls them, and anchored positions; anything else set on them is kept.
//
//   auto* grid = cards->AddComponent<Engine::GridLayoutGroup>();
//   grid->SetCellSize({180, 210});
//   grid->SetSpacing({20, 20});
//   grid->SetConstraint(Engine::GridLayoutGroup::Constraint::FixedColumnCount, 5);
//   grid->SetFitHeightToContent(true);
//   ...                                   // add or move children
//   Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(list);  // final sizes this frame
//
// Every active group is looked at once per frame in the late phase, innermost first and before
// the canvases are placed, so what is drawn and touched is laid out. It lays itself out again
// only when something its layout depends on has changed since its last one: a setting, its own
// size, or its placed children (one added, removed, shown, hidden, reordered, resized, turned or
// moved by other code). Code that reads positions or sizes in the same frame as it changed the
// children rebuilds at once.
#pragma once
#include <vector>

#include "engine/Component.h"
#include "engine/Vector2.h"
#include "engine/ui/Text.h"

namespace Engine {

class RectTransform;

/// Space kept free inside a rectangle's edges, in canvas units.
struct RectOffset {
    float left = 0.0f;
    float right = 0.0f;
    float top = 0.0f;
    float bottom = 0.0f;
};

class LayoutGroup : public Component {
public:
    ~LayoutGroup() override;

    RectOffset Padding() const { return _padding; }
    void SetPadding(RectOffset padding) {
        _padding = padding;
        MarkDirty();
    }
    /// Where the children stand inside the padding when they need less room than there is.
    TextAnchor ChildAlignment() const { return _childAlignment; }
    void SetChildAlignment(TextAnchor alignment) {
        _childAlignment = alignment;
        MarkDirty();
    }
    /// When set, each layout first makes the own rectangle exactly PreferredHeight() tall.
    bool FitHeightToContent() const { return _fitHeightToContent; }
    void SetFitHeightToContent(bool fit) {
        _fitHeightToContent = fit;
        MarkDirty();
    }

    /// The height the children need, padding included.
    virtual float PreferredHeight() const = 0;
    /// Lays the children out now (and sizes the own rectangle when fitting). Children that
    /// are groups themselves are not laid out again; see LayoutRebuilder.
    void SetLayout();
    /// How many times the children have been laid out (a settled group adds none a frame).
    int LayoutCount() const { return _layoutCount; }

    /// The children that take a place, in hierarchy order.
    std::vector<RectTransform*> RectChildren() const;

    /// The late-phase pass: every active, enabled group, innermost first.
    static void LayoutAll();

protected:
    LayoutGroup();

    /// A setting the layout reads has changed: the next pass lays out again.
    void MarkDirty() { _dirty = true; }

    /// Places the children in the inner rectangle of the own one: `width` and `height` are
    /// its size, children are placed from its top-left corner.
    virtual void PlaceChildren(const std::vector<RectTransform*>& children, float width,
                               float height) = 0;

    /// Puts `child`'s top-left corner at (`x`, `y`) below and right of the own top-left
    /// corner, with the size `size`.
    static void Place(RectTransform& child, float x, float y, Vector2 size);
    /// The start of the content on one axis: 0, half or all of the room the content leaves.
    static float AlignmentOffset(float room, float content, int alignmentStep);
    int HorizontalStep() const;
    int VerticalStep() const;

private:
    friend class LayoutRebuilder;

    // A placed child as the last layout left it: the layout's inputs and what it wrote.
    struct PlacedChild {
        const RectTransform* rect = nullptr;
        Vector2 anchorMin, anchorMax, pivot, sizeDelta, anchoredPosition;
    };
    static PlacedChild Snapshot(const RectTransform& rect);

    /// Whether a layout now could differ from the last one.
    bool NeedsLayout() const;
    void Remember(const RectTransform& own, const std::vector<RectTransform*>& children);
    /// Innermost first; `onlyChanged` skips the groups that need no layout.
    static void LayOutInnermostFirst(const std::vector<LayoutGroup*>& groups, bool onlyChanged);

    RectOffset _padding;
    TextAnchor _childAlignment = TextAnchor::UpperLeft;
    bool _fitHeightToContent = false;

    bool _dirty = true;
    int _layoutCount = 0;
    const RectTransform* _placedOwn = nullptr;
    Vector2 _placedSize;
    std::vector<PlacedChild> _placed;
};

/// Children one under another, each keeping its own height.
class VerticalLayoutGroup final : public LayoutGroup {
public:
    VerticalLayoutGroup() = default;

    /// Canvas units between two children.
    float Spacing() const { return _spacing; }
    void SetSpacing(float spacing) {
        _spacing = spacing;
        MarkDirty();
    }
    /// When set, every child is made as wide as the inside of the padding.
    bool ChildControlWidth() const { return _childControlWidth; }
    void SetChildControlWidth(bool control) {
        _childControlWidth = control;
        MarkDirty();
    }

    float PreferredHeight() const override;

protected:
    void PlaceChildren(const std::vector<RectTransform*>& children, float width,
                       float height) override;

private:
    float _spacing = 0.0f;
    bool _childControlWidth = false;
};

/// Children in cells of one size, left to right and then top to bottom.
class GridLayoutGroup final : public LayoutGroup {
public:
    /// Flexible: as many columns as fit the width; FixedColumnCount: the given number.
    enum class Constraint { Flexible, FixedColumnCount };

    GridLayoutGroup() = default;

    Vector2 CellSize() const { return _cellSize; }
    void SetCellSize(Vector2 size) {
        _cellSize = size;
        MarkDirty();
    }
    /// Canvas units between columns (x) and rows (y).
    Vector2 Spacing() const { return _spacing; }
    void SetSpacing(Vector2 spacing) {
        _spacing = spacing;
        MarkDirty();
    }
    Constraint GetConstraint() const { return _constraint; }
    int ConstraintCount() const { return _constraintCount; }
    /// A count below 1 counts as 1.
    void SetConstraint(Constraint constraint, int count = 1);

    /// Columns used for `childCount` children in a rectangle `width` wide (inside padding).
    int ColumnCount(int childCount, float width) const;
    float PreferredHeight() const override;

protected:
    void PlaceChildren(const std::vector<RectTransform*>& children, float width,
                       float height) override;

private:
    float BlockHeight(int childCount, float width) const;

    Vector2 _cellSize{100.0f, 100.0f};
    Vector2 _spacing;
    Constraint _constraint = Constraint::Flexible;
    int _constraintCount = 1;
};

class LayoutRebuilder {
public:
    /// Lays out every group at or under `root` now, innermost first, then places the tree's
    /// rectangles, so nested lists have their final sizes and positions in this frame (a page
    /// that has just moved cards from one list to another). Inactive groups are laid out too.
    static void ForceRebuildLayoutImmediate(RectTransform* root);
};

}  // namespace Engine
