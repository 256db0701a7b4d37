/*
 * Keeps one flag per kind and a list of started badges, both shared by the whole process. Notify
 * updates a flag and re-evaluates each badge, while Start registers a badge and applies the flags
 * raised before it started.
 */
#include "framework/ui/Reddot.h"

#include <algorithm>

#include "engine/GameObject.h"

void Reddot::Notify(ReddotType reddotType, bool active) {
    if (IgnoreFilter(reddotType))
        return;
    _notifyDic[reddotType] = active;
    // A badge shown or hidden here may start or destroy others; walk the badges of now.
    std::vector<Engine::Ref<Reddot>> badges = _reddotList;
    for (const auto& entry : badges) {
        Reddot* badge = entry.Get();
        if (badge == nullptr)
            continue;
        // One raised flag is enough, so clearing a kind does not hide a badge whose other kind is
        // still flagged.
        bool flagged =
            std::any_of(badge->reddotTypes.begin(), badge->reddotTypes.end(), [](ReddotType type) {
                auto it = _notifyDic.find(type);
                return it != _notifyDic.end() && it->second;
            });
        if (flagged) {
            badge->Show();
        } else {
            badge->Hide();
        }
    }
}

bool Reddot::IgnoreFilter(ReddotType reddotType) {
    return reddotType == ReddotType::None;
}

void Reddot::Show() {
    if (_isShow)
        return;
    _isShow = true;
    gameObject()->SetActive(true);
}

void Reddot::Hide() {
    // No early return as in Show: a new badge has _isShow false while its object is still active,
    // and must be deactivated anyway.
    _isShow = false;
    gameObject()->SetActive(false);
}

bool Reddot::ListensTo(ReddotType reddotType) const {
    return std::find(reddotTypes.begin(), reddotTypes.end(), reddotType) != reddotTypes.end();
}

void Reddot::Start() {
    if (std::find(_reddotList.begin(), _reddotList.end(), Engine::Ref<Reddot>(this)) ==
        _reddotList.end())
        _reddotList.emplace_back(this);
    for (const auto& [type, active] : _notifyDic) {
        if (active && ListensTo(type)) {
            Show();
            return;
        }
    }
    Hide();
}

void Reddot::OnDestroy() {
    Engine::Ref<Reddot> self = this;
    // Entries whose badge is already gone are swept out too.
    std::erase_if(_reddotList, [&](const Engine::Ref<Reddot>& entry) {
        return entry == self || !entry.IsAlive();
    });
}
