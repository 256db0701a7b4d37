// One draw package's purchases. A single draw grants one drawn row; a ten-draw grants ten
// (before the tutorial is cleared, the fixed rows of TUTORIAL_DRAW_ROW_IDS instead, whatever
// the package). In both, every draw is made before the price is taken: a draw without rows is
// logged and nothing is spent, granted, shown or saved. On success: pay, grant each row, show
// the results (not awaited) and save.
#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "core/data/rows/GachaData.h"

namespace Quillmoor::Lobby {

class PackageController {
public:
    static constexpr std::array<std::int32_t, 10> TUTORIAL_DRAW_ROW_IDS{1, 1, 1, 2, 2,
                                                                        5, 5, 7, 7, 9};
    static constexpr std::int32_t NOT_ENOUGH_TEXT_ID = 20002;

    explicit PackageController(std::int32_t packageGroupId) : _packageGroupId(packageGroupId) {}

    void OnX1PurchaseSuccess(const std::function<void()>& pay);
    void OnX10PurchaseSuccess(const std::function<void()>& pay);
    /// Button sound and the toast 20002 for 1 s.
    void OnX1PurchaseFail();
    void OnX10PurchaseFail();

    std::int32_t PackageGroupId() const { return _packageGroupId; }

private:
    /// Pays, grants the rows in order, shows the results and saves.
    void Grant(const std::vector<Tamsel::Zqv::GachaData>& rows, const std::function<void()>& pay);

    const std::int32_t _packageGroupId;
};

}  // namespace Quillmoor::Lobby
