// What a recycling scroll list asks of its cells and, with cells of several lengths, of its data
// items.
#pragma once
#include <any>

namespace TamselFramework::UI {

/// Implemented by a component on the list's cell template.
class IScrollCell {
public:
    virtual ~IScrollCell() = default;
    /// Shows `data`: one item of the list as it was given (an empty value for an added empty
    /// entry).
    virtual void UpdateInfo(const std::any& data) = 0;
};

/// Implemented by the data items of a list whose cells differ in length.
class IScrollMultiSizeCell {
public:
    virtual ~IScrollMultiSizeCell() = default;
    /// The length of this item's cell along the scroll direction.
    virtual float CellSize() const = 0;
};

}  // namespace TamselFramework::UI
