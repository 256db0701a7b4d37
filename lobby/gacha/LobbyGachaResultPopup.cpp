/*
 * Shows the rewards of a draw, adding up rows for the same item and revealing one slot per item.
 * OnEnter stores the sums, an animation event starts the timed reveal, and one button first skips
 * that reveal and then closes the popup. _isPrintDone decides which of the two a click does and
 * also stops the reveal loop. The reveal reads _compressedData across its waits, so it is
 * cancelled before the data or the slots are replaced.
 */
#include "lobby/gacha/LobbyGachaResultPopup.h"

#include <algorithm>

#include "core/data/GetData.h"
#include "core/data/rows/ItemData.h"
#include "core/sound/SoundManager.h"
#include "core/system/Debug.h"
#include "core/system/ManagerHub.h"
#include "core/ui/FadeSlot.h"
#include "core/ui/UIManager.h"
#include "core/ui/templates/FadeSlotTemplate.h"
#include "core/util/AddressableUtil.h"
#include "engine/Await.h"
#include "engine/anim/Animator.h"
#include "engine/ui/RectTransform.h"
#include "lobby/gacha/templates/GachaResultTemplate.h"

namespace Quillmoor::Lobby {

namespace {

using Tamsel::Zqv::GachaData;

// The same name starts the reveal and checks whether it is running, so the two uses must agree.
constexpr const char* REVEAL_TASK = "CreateSlotsAsync";

}  // namespace

void LobbyGachaResultPopup::Setup(Engine::Button* skipAndCloseBtn, Engine::Transform* contentTr) {
    _skipAndCloseBtn = skipAndCloseBtn;
    _contentTr = contentTr;
}

// Connects the button only if Setup has already supplied it.
void LobbyGachaResultPopup::Awake() {
    UIBase::Awake();
    if (Engine::Button* button = _skipAndCloseBtn.Get())
        _click = button->OnClick.Connect([this] { SkipAndClose(); });
    if (Engine::Animator* animator = BaseAnimator())
        _createSlotsEvent = animator->AddEventHandler(
            CREATE_SLOTS_EVENT, [this](const Engine::AnimationEvent&) { OnAnimCreateSlots(); });
}

void LobbyGachaResultPopup::OnEnter(const std::any& data) {
    UIBase::OnEnter(data);
    // A reveal left from an earlier showing would otherwise go on indexing the list that is
    // replaced below.
    _cts.Cancel();
    // The pointer form of any_cast gives null for an empty value or another type instead of
    // throwing.
    const auto* rows = std::any_cast<std::vector<GachaData>>(&data);
    if (rows == nullptr) {
        // The tutorial shows the popup once without data to have it loaded.
        if (data.has_value())
            Debug::LogWarning("[LobbyGachaResultPopup] shown with data that is not drawn rows");
        // With no sums left, a create-slots event has nothing to reveal.
        _compressedData.clear();
        return;
    }
    if (System::SoundManager* sound = System::ManagerHub::Sound())
        sound->PlaySFX(System::SFX::SFX_Gacha_Summon);
    // Makes the next click a skip again and lets the reveal loop run.
    _isPrintDone = false;
    DeleteSlots();
    _compressedData = CompressData(*rows);
}

void LobbyGachaResultPopup::OnExit() {
    UIBase::OnExit();
    // Cancelled before the slots are deleted, so the reveal cannot add one afterwards.
    _cts.Cancel();
    DeleteSlots();
}

// Keeps the order in which items first appear: rows of item 5 with 10, item 7 with 1 and item 5
// with 20 become (5, 30) and (7, 1).
std::vector<LobbyGachaResultPopup::ItemAmount> LobbyGachaResultPopup::CompressData(
    const std::vector<GachaData>& gachaData) {
    std::vector<ItemAmount> sums;
    for (const GachaData& row : gachaData) {
        // A reward without an item row is logged by the look-up and summed under id 0.
        const std::int32_t key =
            Tamsel::DataControl::GetData<Tamsel::Zqv::ItemData>::Find(row.RewardItem).ID;
        auto it = std::find_if(sums.begin(), sums.end(),
                               [key](const ItemAmount& sum) { return sum.first == key; });
        if (it == sums.end())
            it = sums.insert(sums.end(), ItemAmount{key, 0});
        // insert returned an iterator to the new entry, so this is valid even if the vector had to
        // move its storage.
        it->second += row.RewardValue;
    }
    return sums;
}

void LobbyGachaResultPopup::OnAnimCreateSlots() {
    if (_cts.IsRunning(REVEAL_TASK)) {
        Debug::Log("[LobbyGachaResultPopup] the reveal runs already; the event is ignored");
        return;
    }
    _cts.Run(CreateSlotsAsync(), REVEAL_TASK);
}

// The loop checks the flag and the size again after each wait. The last slot is followed by a wait
// too, so a click during that delay still counts as a skip.
Engine::Task<void> LobbyGachaResultPopup::CreateSlotsAsync() {
    for (std::size_t i = 0; i < _compressedData.size() && !_isPrintDone; ++i) {
        CreateSlot(i, false);
        co_await Engine::WaitForSeconds(CREATE_DELAY);
    }
    _isPrintDone = true;
}

void LobbyGachaResultPopup::CreateSlots() {
    for (std::size_t i = 0; i < _compressedData.size(); ++i)
        CreateSlot(i, true);
}

void LobbyGachaResultPopup::CreateSlot(std::size_t index, bool atEnd) {
    // The index must be below the size of _compressedData; both callers loop within it.
    const auto [itemId, amount] = _compressedData[index];
    auto* slot = Common::AddressableUtil::Instantiate<UI::FadeSlot>(UI::FADE_SLOT_TEMPLATE_KEY,
                                                                    _contentTr.Get());
    if (slot == nullptr)
        return;  // logged by the catalogue
    // The place depends on the index and the final count, so slots already shown do not move as
    // more appear, and one that could not be created leaves its place empty.
    if (auto* rect = dynamic_cast<Engine::RectTransform*>(slot->transform()))
        rect->SetAnchoredPosition(GachaResultSlotPosition(
            static_cast<int>(index), static_cast<int>(_compressedData.size())));
    slot->Initialize(itemId, amount, {});
    if (atEnd)
        slot->SetupAnimEnd();
    _createdSlots.push_back(Engine::Ref<Engine::GameObject>::Wired(slot->gameObject()));
}

void LobbyGachaResultPopup::DeleteSlots() {
    for (const Engine::Ref<Engine::GameObject>& slot : _createdSlots) {
        // The list does not keep the objects alive, so one that has already gone is passed over.
        if (Engine::GameObject* object = slot.Get())
            Common::AddressableUtil::Release(object);
    }
    _createdSlots.clear();
}

void LobbyGachaResultPopup::SkipAndClose() {
    if (!_isPrintDone) {
        // Set before anything else, so a create-slots event that still arrives starts a loop that
        // ends before its first slot.
        _isPrintDone = true;
        _cts.Cancel();
        if (Engine::Animator* animator = BaseAnimator())
            animator->Play(ENTER_STATE, 0, 1.0f);
        // If two of five slots were showing, both are released and all five are made again in
        // their final state, so none appears twice.
        DeleteSlots();
        CreateSlots();
        return;
    }
    // The callback may destroy this popup, so no member may be touched after it until this
    // reference has been checked.
    Engine::Ref<LobbyGachaResultPopup> self = this;
    _onTutorialCompleteCallback.Raise();
    if (!self)
        return;  // the lesson took the popup down itself
    if (System::UIManager* ui = System::ManagerHub::UI())
        ui->HideUI(this);
}

}  // namespace Quillmoor::Lobby
