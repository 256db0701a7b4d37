/*
 * Shows one passive card and reports a click on it. Awake collects the stars and connects the
 * button; Initialize fills the widgets from the card's table row and stores the callback, and it
 * reaches only stars that Awake has already found. A click hands the slot itself to the callback,
 * which can read the card through Data. Each widget is checked on its own, so a missing one does
 * not keep the others from being filled.
 */
#include "battle/passive/PassiveCardSlot.h"

#include <utility>

#include "core/atlas/AtlasManager.h"
#include "core/data/GetData.h"
#include "core/data/LocalizeManager.h"
#include "core/system/ManagerHub.h"
#include "core/ui/StarSlot.h"

namespace Quillmoor::InGame {

void PassiveCardSlot::Initialize(int id, std::function<void(PassiveCardSlot*)> callback) {
    // Points into the card table instead of copying the row, so the row has to live as long as the
    // slot uses it.
    _data = &Tamsel::DataControl::GetData<Tamsel::Zqv::PassiveCardData>::Find(id);
    _onClickCallback = std::move(callback);
    // With three stars and a StarCount of 2, stars 0 and 1 get true and star 2 gets false. A count
    // above the number of stars sets them all to true.
    for (std::size_t i = 0; i < _stars.size(); ++i) {
        if (UI::StarSlot* star = _stars[i].Get())
            star->SetFlickering(static_cast<int>(i) < _data->StarCount);
    }
    System::AtlasManager* atlas = System::ManagerHub::Atlas();
    if (Engine::Image* frame = _frameImg.Get())
        frame->SetSprite(atlas != nullptr ? atlas->GetPassiveCardFrameSprite(_data->Grade)
                                          : nullptr);
    if (Engine::Image* icon = _iconImg.Get())
        icon->SetSprite(atlas != nullptr ? atlas->GetSprite(_data->Icon) : nullptr);
    System::LocalizeManager* local = System::ManagerHub::Local();
    if (Engine::Text* name = _nameText.Get())
        name->SetText(local != nullptr ? local->GetLocalizedString(_data->Name) : "");
    if (Engine::Text* description = _descriptionText.Get())
        description->SetText(local != nullptr ? local->GetLocalizedString(_data->Description) : "");
}

void PassiveCardSlot::PlayClip(std::string_view clipName) {
    if (Engine::Animation* animation = _animation.Get())
        animation->Play(clipName);
}

const Tamsel::Zqv::PassiveCardData& PassiveCardSlot::Data() const {
    // Before Initialize there is no row yet, and the default row keeps the returned reference
    // valid.
    return _data != nullptr
               ? *_data
               : Tamsel::DataControl::GetData<Tamsel::Zqv::PassiveCardData>::DefaultRow();
}

void PassiveCardSlot::Awake() {
    // The stars are looked up once: the template gives the slot its stars.
    _stars.clear();
    if (Engine::GameObject* container = _starContainer.Get()) {
        for (UI::StarSlot* star : container->GetComponentsInChildren<UI::StarSlot>(true))
            _stars.push_back(Engine::Ref<UI::StarSlot>::Wired(star));
    }
    if (Engine::Button* button = _button.Get())
        _clickConnection = button->OnClick.Connect([this] { OnClick(); });
}

void PassiveCardSlot::OnDestroy() {
    // The click handler holds a bare this, so it must not be called once the slot is gone.
    _clickConnection.Disconnect();
}

void PassiveCardSlot::OnClick() {
    // Copied: the callback may release this slot.
    auto callback = _onClickCallback;
    // Empty until Initialize has stored one, and calling an empty std::function throws.
    if (callback)
        callback(this);
}

}  // namespace Quillmoor::InGame
