// The draw results: one slot per distinct item, its pieces summed over the draw's rows in the
// order items first came up, revealed one by one (CREATE_DELAY apart, engine time) once the
// enter animation calls OnAnimCreateSlots. One button: during the reveal it shows every slot
// at once; afterwards it raises the tutorial callback and closes the popup. Shown with no data
// (the tutorial loads it once that way) it plays nothing and builds nothing.
//
//   ui->ShowUIAsync<LobbyGachaResultPopup>(std::any(rows)).Forget();  // rows: vector<GachaData>
#pragma once
#include <any>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "battle/tutorial/ITutorialCondition.h"
#include "core/data/rows/GachaData.h"
#include "core/ui/UIBase.h"
#include "core/ui/UIPropertyAttribute.h"
#include "engine/Connection.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Scope.h"
#include "engine/Signal.h"
#include "engine/Task.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"

namespace Quillmoor::Lobby {

class LobbyGachaResultPopup final : public UI::UIBase, public System::ITutorialCondition {
public:
    static constexpr UI::UIPropertyAttribute UI_PROPERTY{UI::UIType::Popup,
                                                         "UI/LobbyGachaResultPopup"};
    /// The class's registered screen name (the tutorial loads it by name).
    static constexpr std::string_view SCREEN_NAME = "LobbyGachaResultPopup";
    /// Seconds of engine time between two revealed slots.
    static constexpr float CREATE_DELAY = 0.1f;
    static constexpr const char* ENTER_STATE = "UI_Gacha_Result_Popup_Enter";
    /// The enter animation's event that starts the reveal.
    static constexpr const char* CREATE_SLOTS_EVENT = "OnAnimCreateSlots";
    /// (ItemData id, summed pieces).
    using ItemAmount = std::pair<std::int32_t, std::int32_t>;

    void Setup(Engine::Button* skipAndCloseBtn, Engine::Transform* contentTr);

    /// `data` is the drawn rows (std::vector<GachaData>): plays the summon sound, sums the rows
    /// and waits for the enter animation's event to reveal them. No data (or data of another
    /// type, logged) shows nothing. Either way a reveal of an earlier entry ends here.
    void OnEnter(const std::any& data) override;
    /// Releases the slots and cancels the reveal.
    void OnExit() override;

    /// The rows summed by the ItemData id of their RewardItem, in first-seen order (a row
    /// without an item row is logged and summed under id 0).
    static std::vector<ItemAmount> CompressData(
        const std::vector<Tamsel::Zqv::GachaData>& gachaData);
    /// The enter animation's event: starts the reveal unless one runs.
    void OnAnimCreateSlots();
    Engine::Task<void> CreateSlotsAsync();
    /// Every slot at once, each at the end of its appear animation.
    void CreateSlots();
    void DeleteSlots();
    /// During the reveal: completes it. After: the tutorial callback, then hides the popup.
    void SkipAndClose();

    bool IsPrintDone() const { return _isPrintDone; }
    const std::vector<ItemAmount>& CompressedData() const { return _compressedData; }
    const std::vector<Engine::Ref<Engine::GameObject>>& CreatedSlots() const {
        return _createdSlots;
    }

    Engine::Signal<>& OnTutorialCompleteCallback() override { return _onTutorialCompleteCallback; }

protected:
    void Awake() override;

private:
    /// Instantiates the slot of entry `index` under the grid at its place; `atEnd` shows it at
    /// full size at once. The handle is wired, so the hide's renewal keeps it for OnExit.
    void CreateSlot(std::size_t index, bool atEnd);

    Engine::Ref<Engine::Button> _skipAndCloseBtn;
    Engine::Ref<Engine::Transform> _contentTr;
    std::vector<Engine::Ref<Engine::GameObject>> _createdSlots;
    std::vector<ItemAmount> _compressedData;
    bool _isPrintDone = false;
    /// Owns the reveal; cancelling it ends the reveal at once.
    Engine::Scope _cts;
    Engine::Signal<> _onTutorialCompleteCallback;
    Engine::Connection _click;
    Engine::Connection _createSlotsEvent;
};

}  // namespace Quillmoor::Lobby
